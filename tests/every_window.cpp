// The program's windows for the screen tests: the main window as the
// program opens it and, once F12 is pressed in it (or at once with --now),
// the windows a person can open over it: the analysis window on the
// ciphertext in FILE, opened by the input's own command as Ctrl+Shift+K
// opens it, where a file is given, and the report that memory ran out, made
// by the program's own report. So the real windows can be looked at on a
// real screen whenever the script that drives them is ready, also where no
// keys can be sent.
//
//   every_window [--now] [FILE]
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTimer>
#include <cstdio>

#include "KeywordAnalysis.h"
#include "OutOfMemory.h"
#include "SingleByteText.h"
#include "TApplication.h"
#include "TMemo.h"
#include "Unit1.h"

namespace {

class Opener : public QObject {
 public:
  Opener(QWidget& window, QByteArray ciphertext)
      : window_(window), ciphertext_(std::move(ciphertext)) {}

  void Open() {
    if (ciphertext_.isEmpty()) {
      report();
      return;
    }
    auto* input = window_.findChild<quillmar::memo::TMemo*>(QStringLiteral("Memo1"));
    input->Lines().Add(quillmar::codepage::toSingleByte(QString::fromUtf8(ciphertext_)));
    for (QAction* action : input->actions()) {
      if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)) action->trigger();
    }
    // The report once the analysis has done its work, so that both show whole.
    auto* done = new QTimer(this);
    connect(done, &QTimer::timeout, this, [this, done] {
      const auto* analysis = window_.findChild<quillmar::KeywordAnalysis*>();
      if (!analysis || !analysis->findChild<QProgressBar*>(QStringLiteral("progress"))->isHidden())
        return;
      done->deleteLater();
      report();
    });
    done->start(50);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12) {
      Open();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void report() {
    // The longest of its texts.
    quillmar::ui::ReportOutOfMemory(&window_, quillmar::ui::OutOfMemoryOutcome::OutputCleared);
  }

  QWidget& window_;
  QByteArray ciphertext_;
};

}  // namespace

int main(int argc, char* argv[]) {
  quillmar::forms::TApplication Application(argc, argv);
  Application.Initialize();
  QStringList arguments = QApplication::arguments().mid(1);
  const bool now = arguments.removeAll(QStringLiteral("--now")) > 0;
  QByteArray ciphertext;
  if (!arguments.isEmpty()) {
    QFile file(arguments.front());
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "every_window: cannot read %s\n", qPrintable(arguments.front()));
      return 1;
    }
    ciphertext = file.readAll();
  }
  quillmar::TForm1* Form1 = nullptr;
  Application.CreateForm(Form1);
  Opener opener(*Form1, ciphertext);
  qApp->installEventFilter(&opener);
  if (now) QTimer::singleShot(0, &opener, &Opener::Open);
  return Application.Run();
}
