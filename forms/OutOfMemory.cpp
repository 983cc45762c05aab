#include "OutOfMemory.h"

#include <QMessageBox>

namespace quillmar::forms {

void ReportOutOfMemory(QWidget* window, OutOfMemoryOutcome outcome) {
  QString what;
  switch (outcome) {
    case OutOfMemoryOutcome::NothingChanged:
      what = QStringLiteral("Es wurde nichts geändert.");
      break;
    case OutOfMemoryOutcome::OutputCleared:
      what = QStringLiteral("Das Ergebnis passt nicht in die Ausgabeseite; sie wurde geleert.");
      break;
    case OutOfMemoryOutcome::ChangeNotShown:
      what = QStringLiteral("Die Änderung ist gemacht, kann aber nicht ganz angezeigt werden.");
      break;
  }
  QMessageBox::warning(window, QStringLiteral("Quillmar"),
                       QStringLiteral("Für diesen Text reicht der Arbeitsspeicher nicht.\n") + what);
}

}  // namespace quillmar::forms
