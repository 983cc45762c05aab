#include "OutOfMemory.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace quillmar::ui {

namespace {

void showReport(QWidget* window, OutOfMemoryOutcome outcome) {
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
    case OutOfMemoryOutcome::Aborted:
      what = QStringLiteral("Der letzte Schritt wurde abgebrochen.");
      break;
  }
  QMessageBox::warning(
      window, QStringLiteral("Quillmar"),
      QStringLiteral("Für diesen Text reicht der Arbeitsspeicher nicht.\n") + what);
}

}  // namespace

void ReportOutOfMemory(QWidget* window, OutOfMemoryOutcome outcome) {
  static bool pending = false;
  if (pending) return;
  pending = true;
  // The message box waits in an event loop of its own: it opens from the
  // main loop, never from inside the handler that failed, whose menu,
  // control or paint could go meanwhile.
  QTimer::singleShot(0, [window = QPointer<QWidget>(window), outcome] {
    showReport(window, outcome);
    pending = false;
  });
}

}  // namespace quillmar::ui
