// The baseline the window is timed against: bare Qt widgets at the places
// and in the font of Quillmar's window. Two plain text edits that wrap
// anywhere, a line edit, and a button that copies the left text to the right.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Baseline"));
  window.setGeometry(361, 340, 809, 705);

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
  QPlainTextEdit* left = memo({32, 72, 337, 417});
  QPlainTextEdit* right = memo({424, 72, 353, 417});
  auto* keyword = new QLineEdit(&window);
  keyword->setGeometry(104, 536, 257, 26);
  keyword->setFont(mono);
  auto* ok = new QPushButton(QStringLiteral("OK"), &window);
  ok->setGeometry(40, 656, 321, 25);
  QObject::connect(ok, &QPushButton::clicked, [&] { right->setPlainText(left->toPlainText()); });

  window.show();
  return QApplication::exec();
}
