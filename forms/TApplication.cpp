#include "TApplication.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "OutOfMemory.h"

namespace quillmar::forms {
namespace {

// While the platform opens the display, its messages stay off the terminal:
// if opening fails, Qt would print several lines and abort with a core dump,
// where one clear line, made from the first message, and a plain exit serve
// the user better.
QString gFirstPlatformMessage;

void holdPlatformMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (gFirstPlatformMessage.isEmpty())
    gFirstPlatformMessage = message.section(u'\n', 0, 0).trimmed();
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "quillmar: cannot open a window: %s\n", qPrintable(gFirstPlatformMessage));
    std::fflush(stderr);
    std::_Exit(1);
  }
}

// An event whose handling ran out of memory is reported in the window
// instead of ending the program. This is the last resort: the commands that
// can meet large texts catch it themselves, close to where it arose, and
// leave their texts unchanged.
class Application : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
      ui::ReportOutOfMemory(activeWindow(), ui::OutOfMemoryOutcome::Aborted);
      return false;
    }
  }
};

}  // namespace

TApplication::TApplication(int& argc, char** argv) {
  const QtMessageHandler previous = qInstallMessageHandler(holdPlatformMessages);
  app_ = std::make_unique<Application>(argc, argv);
  qInstallMessageHandler(previous);
  gFirstPlatformMessage.clear();
}

TApplication::~TApplication() {
  forms_.clear();  // the forms go before the application object they live in
}

void TApplication::Initialize() {
  // The window speaks German whatever the user's locale, and so do Qt's own
  // texts in it: the entries of the text fields' menus and their keys, the
  // buttons of its message boxes.
  if (translator_.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator_);
  }
}

int TApplication::Run() {
  if (forms_.empty()) return 0;
  forms_.front()->show();
  return QApplication::exec();
}

}  // namespace quillmar::forms
