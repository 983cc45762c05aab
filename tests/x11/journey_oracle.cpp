// The bare-Qt window the journey test drives beside the real one: two plain
// text edits and a line edit at the places of the memos and the keyword
// field, in their font. Qt's own text fields are the expected behaviour.
// Each context menu that opens prints where its entries stand, so that the
// test clicks them where they are:
//
//   menu WIDTH HEIGHT
//   entry X Y WIDTH HEIGHT ENABLED TEXT     (one line for each entry)
//   end
//
//   journey_oracle CLIENT-WIDTH CLIENT-HEIGHT MEMO1 MEMO2 EDIT1   (each X,Y,WIDTH,HEIGHT)
#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextStream>
#include <QTranslator>
#include <cstdio>

namespace {

QRect place(const QString& argument) {
  const QStringList parts = argument.split(u',');
  if (parts.size() != 4) qFatal("journey_oracle: a place is X,Y,WIDTH,HEIGHT");
  return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()};
}

// Prints each context menu's entries as it is shown.
class MenuReporter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu && event->type() == QEvent::Show) {
      QTextStream out(stdout);
      out << "menu " << menu->width() << ' ' << menu->height() << '\n';
      for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const QRect r = menu->actionGeometry(action);
        out << "entry " << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << ' '
            << (action->isEnabled() ? 1 : 0) << ' ' << action->text().section(u'\t', 0, 0) << '\n';
      }
      out << "end\n";
      out.flush();
      std::fflush(stdout);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() != 6) qFatal("usage: journey_oracle WIDTH HEIGHT MEMO1 MEMO2 EDIT1");
  // Qt's own texts in German whatever the locale, as the program shows them.
  QTranslator translator;
  if (translator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&translator);
  }
  QWidget window;
  window.setWindowTitle(QStringLiteral("Journey oracle"));
  window.resize(args[1].toInt(), args[2].toInt());

  QFont mono;
  mono.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
  mono.setPixelSize(16);
  mono.setBold(true);
  for (const QString& at : {args[3], args[4]}) {
    auto* memo = new QPlainTextEdit(&window);
    memo->setGeometry(place(at));
    memo->setFont(mono);
    memo->setWordWrapMode(QTextOption::WrapAnywhere);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  auto* keyword = new QLineEdit(&window);
  keyword->setGeometry(place(args[5]));
  keyword->setFont(mono);

  MenuReporter reporter;
  app.installEventFilter(&reporter);
  window.show();
  return QApplication::exec();
}
