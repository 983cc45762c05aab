#include "TEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>
#include <limits>

#include "SingleByteText.h"
#include "TypedText.h"

namespace quillmar::forms {
namespace {

constexpr std::uint8_t kBackspace = 8;

// Holds the field to what it reads: every character that reaches it, typed,
// pasted, dropped or set, becomes the character of its code, '?' where the
// code page has none, and a line break the two pictures of CR LF.
class SingleByteLine : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& pos) const override {
    const QString shown = codepage::fromSingleByteLine(codepage::toSingleByte(input));
    if (shown != input) {
      pos = static_cast<int>(codepage::toSingleByte(QStringView(input).left(pos)).size());
      input = shown;
    }
    return Acceptable;
  }
};

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  // The field has no length limit of its own; Qt's default would cut at 32767.
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(new SingleByteLine(this));
  connect(this, &QLineEdit::textChanged, this, &TEdit::OnChange);
}

std::string TEdit::Text() const { return codepage::toSingleByte(text()); }

void TEdit::SetText(std::string_view text) {
  const QString shown = codepage::fromSingleByteLine(text);
  if (shown != this->text()) setText(shown);
}

std::uint8_t TEdit::pressKey(std::uint8_t key) {
  emit OnKeyPress(key);
  return key;
}

QString TEdit::filterTyped(QStringView typed) {
  std::string kept;
  for (const char c : codepage::toSingleByte(typed)) {
    const std::uint8_t key = pressKey(static_cast<std::uint8_t>(c));
    if (key != 0) kept += static_cast<char>(key);
  }
  return codepage::fromSingleByteLine(kept);
}

void TEdit::pasteFiltered(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString kept = filterTyped(QGuiApplication::clipboard()->text(mode));
  if (!kept.isEmpty()) insert(kept);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Paste) {
    // On X11, Ctrl+Shift+Insert pastes the PRIMARY selection, as in Qt's line edit.
    const bool primary = QGuiApplication::clipboard()->supportsSelection() &&
                         event->key() == Qt::Key_Insert &&
                         event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    pasteFiltered(primary ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::KeypadModifier)) {
    const std::uint8_t key = pressKey(kBackspace);
    if (key == kBackspace) {
      QLineEdit::keyPressEvent(event);
    } else if (key != 0) {
      insert(codepage::fromSingleByteLine(std::string(1, static_cast<char>(key))));
    }
    return;
  }
  if (!memo::IsTypedText(*event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString kept = filterTyped(event->text());
  if (!kept.isEmpty()) insert(kept);
  event->accept();
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(filterTyped(event->commitString()), event->replacementStart(),
                           event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    // The middle button pastes X's PRIMARY selection where the press put the cursor.
    deselect();
    pasteFiltered(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
  // Qt's own menu, whose Paste goes through the filter as typing does. It
  // does not wait, and goes when it closes, as Qt's line edit opens it.
  QMenu* menu = createStandardContextMenu();
  const QString pasteText = QLineEdit::tr("&Paste");
  for (QAction* action : menu->actions()) {
    if (action->text().section(u'\t', 0, 0) != pasteText) continue;
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(action, &QAction::triggered, this, [this] { pasteFiltered(QClipboard::Clipboard); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TEdit::dropEvent(QDropEvent* event) {
  // Dropped text is let in as if typed; where none of it is left, the drop
  // is refused, so that text dragged from the field itself stays where it was.
  const QString kept = filterTyped(event->mimeData()->text());
  if (isReadOnly() || kept.isEmpty()) {
    event->ignore();
    return;
  }
  QMimeData filtered;
  filtered.setText(kept);
  QDropEvent drop(event->position(), event->possibleActions(), &filtered, event->buttons(),
                  event->modifiers());
  drop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&drop);
  event->setDropAction(drop.dropAction());
  event->setAccepted(drop.isAccepted());
}

}  // namespace quillmar::forms
