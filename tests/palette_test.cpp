#include <QTest>
#include <algorithm>
#include <cmath>

#include "Contrast.h"
#include "WindowFixture.h"

using quillmar::testing::contrast;
using quillmar::testing::Window;

namespace {

// A dark desktop palette, as a dark theme gives it.
QPalette darkPalette() {
  QPalette palette;
  const QColor window(0x35, 0x35, 0x35);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  palette.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                          QPalette::HighlightedText, QPalette::BrightText})
    palette.setColor(role, Qt::white);
  palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  return palette;
}

// The most contrast a drawn pixel of `widget` has against `ground`.
double inkOn(QWidget* widget, QColor ground) {
  const QImage image = widget->grab().toImage();
  double most = 1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      most = std::max(most, contrast(image.pixelColor(x, y), ground));
  }
  return most;
}

}  // namespace

class PaletteTest : public QObject {
  Q_OBJECT

 private slots:
  void aDarkPaletteKeepsEverythingLegible() {
    Window w;
    const QPalette light = QApplication::palette();
    QApplication::setPalette(darkPalette());  // while the window runs
    const auto* heading = w.find<QWidget>("StaticText2");
    const QColor ground = w.form->palette().color(QPalette::Window);
    QCOMPARE(ground, QColor(0x35, 0x35, 0x35));  // the button face of the new palette

    const QColor keyword = w.Edit1->palette().color(QPalette::Text);
    QVERIFY2(contrast(keyword, w.Edit1->palette().color(QPalette::Base)) >= 4.5,
             qPrintable(keyword.name()));
    QVERIFY(keyword.red() > 2 * keyword.green());  // still red
    const QColor maroon = heading->palette().color(QPalette::WindowText);
    QVERIFY2(contrast(maroon, ground) >= 4.5, qPrintable(maroon.name()));
    QVERIFY(maroon.red() > maroon.green());
    QVERIFY2(contrast(maroon, ground) < 5.5, "moved more than it needs to");
    QCOMPARE(w.Memo1->palette().color(QPalette::Text), QColor(Qt::white));

    // What is drawn: the heading, and a control code's stand-in in a memo.
    const double headingInk = inkOn(const_cast<QWidget*>(heading), ground);
    QVERIFY2(headingInk >= 4.5, qPrintable(QString::number(headingInk) + " " + maroon.name()));
    w.Memo2->Lines().Add(std::string("\x01"));
    const QRect cell = w.Memo2->contentsRect().adjusted(4, 4, 0, 0);
    const QImage image = w.Memo2->grab(QRect(cell.topLeft(), QSize(10, 19))).toImage();
    const QColor box = image.pixelColor(5, 2);
    double most = 1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x)
        most = std::max(most, contrast(image.pixelColor(x, y), box));
    }
    QVERIFY2(most >= 4.5, qPrintable(QString::number(most)));

    // Back to the light palette, the designed colours come back exactly.
    QApplication::setPalette(light);
    QCOMPARE(w.Edit1->palette().color(QPalette::Text), QColor(0xFF, 0x00, 0x00));
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x00));
  }
};

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
