// The baseline the window is timed against: bare Qt widgets at the places
// and in the font of Quillmar's window. Two plain text edits that wrap
// anywhere, a line edit, and a button that copies the left text to the right.
//
//   baseline_window CLIENT-WIDTH CLIENT-HEIGHT MEMO1 MEMO2 EDIT1 OK   (each X,Y,WIDTH,HEIGHT)
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace {

QRect place(const QString& argument) {
  const QStringList parts = argument.split(u',');
  if (parts.size() != 4) qFatal("baseline_window: a place is X,Y,WIDTH,HEIGHT");
  return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()};
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() != 7) qFatal("usage: baseline_window WIDTH HEIGHT MEMO1 MEMO2 EDIT1 OK");
  QWidget window;
  window.setWindowTitle(QStringLiteral("Baseline"));
  window.resize(args[1].toInt(), args[2].toInt());

  QFont mono;
  mono.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                    QStringLiteral("FreeMono")});
  mono.setPixelSize(16);
  mono.setBold(true);

  const auto memo = [&](QRect place) {
    auto* edit = new QPlainTextEdit(&window);
    edit->setGeometry(place);
    edit->setFont(mono);
    edit->setWordWrapMode(QTextOption::WrapAnywhere);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return edit;
  };
  QPlainTextEdit* left = memo(place(args[3]));
  QPlainTextEdit* right = memo(place(args[4]));
  auto* keyword = new QLineEdit(&window);
  keyword->setGeometry(place(args[5]));
  keyword->setFont(mono);
  auto* ok = new QPushButton(QStringLiteral("OK"), &window);
  ok->setGeometry(place(args[6]));
  QObject::connect(ok, &QPushButton::clicked, [&] { right->setPlainText(left->toPlainText()); });

  window.show();
  return QApplication::exec();
}
