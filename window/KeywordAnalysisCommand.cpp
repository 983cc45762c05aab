#include "KeywordAnalysisCommand.h"

#include <QAction>
#include <QPointer>

#include "KeywordAnalysis.h"
#include "OutOfMemory.h"
#include "TEdit.h"
#include "TMemo.h"
#include "TRadioGroup.h"

namespace quillmar {

void OfferKeywordAnalysis(QWidget& form, memo::TMemo& input, forms::TEdit& keyword,
                          forms::TRadioGroup& mode) {
  auto* action = new QAction(QStringLiteral("Schlüsselwort ermitteln …"), &input);
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
  action->setShortcutContext(Qt::WindowShortcut);
  // The memo lists the actions its owner gives it after its own commands.
  input.addAction(action);
  QObject::connect(action, &QAction::triggered, &form,
                   [&form, &input, &keyword, &mode, open = QPointer<KeywordAnalysis>()]() mutable {
                     // Asked again, it analyses the text as it is now.
                     if (open) open->close();
                     try {
                       open = new KeywordAnalysis(
                           input.SharedText(),
                           [&keyword, &mode](const std::string& found) {
                             keyword.SetText(found);
                             mode.SetItemIndex(1);  // Dechiffrieren
                           },
                           &form);
                     } catch (const std::bad_alloc&) {
                       ui::ReportOutOfMemory(&form, ui::OutOfMemoryOutcome::NothingChanged);
                       return;
                     }
                     open->show();
                   });
}

}  // namespace quillmar
