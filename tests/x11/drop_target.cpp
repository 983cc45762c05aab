// Another program for drag and drop: one Qt plain text field in a window of
// its own, set at a place given on the command line, that takes drops and
// gives its text to drags as any Qt program does.
//
//   drop_target X Y
#include <QApplication>
#include <QFont>
#include <QPlainTextEdit>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() != 3) qFatal("usage: drop_target X Y");
  QPlainTextEdit edit;
  edit.setWindowTitle(QStringLiteral("Drop target"));
  QFont font(QStringLiteral("Liberation Mono"));
  font.setPixelSize(16);
  edit.setFont(font);
  edit.setGeometry(args[1].toInt(), args[2].toInt(), 400, 200);
  edit.show();
  return QApplication::exec();
}
