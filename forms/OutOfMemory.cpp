#include "OutOfMemory.h"

#include <QMessageBox>

namespace quillmar::forms {

void ReportOutOfMemory(QWidget* window, OutOfMemoryOutcome outcome) {
  const QString what = outcome == OutOfMemoryOutcome::OutputCleared
                           ? QStringLiteral("Das Ergebnis passt nicht in die Ausgabeseite; "
                                            "sie wurde geleert.")
                           : QStringLiteral("Es wurde nichts geändert.");
  QMessageBox::warning(window, QStringLiteral("Quillmar"),
                       QStringLiteral("Für diesen Text reicht der Arbeitsspeicher nicht.\n") + what);
}

}  // namespace quillmar::forms
