#include "TApplication.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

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

}  // namespace

TApplication::TApplication(int& argc, char** argv) {
  const QtMessageHandler previous = qInstallMessageHandler(holdPlatformMessages);
  app_ = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  gFirstPlatformMessage.clear();
}

TApplication::~TApplication() {
  forms_.clear();  // the forms go before the application object they live in
}

void TApplication::Initialize() {
  if (translator_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator_);
  }
}

int TApplication::Run() {
  if (forms_.empty()) return 0;
  forms_.front()->show();
  return QApplication::exec();
}

}  // namespace quillmar::forms
