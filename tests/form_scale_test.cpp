// On a screen too small for its design, the window is laid out smaller in
// proportion, every control on the screen and in its designed place
// relative to the others; its fonts shrink with it and it still works.
#include <QFile>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <functional>

#include "FormDescription.h"
#include "FormIntegers.h"
#include "WindowFixture.h"

using quillmar::testing::IntegerOf;
using quillmar::testing::Window;
namespace forms = quillmar::forms;

namespace {

// Each control of the description with its place and size, and its font
// height where it sets one.
void forEachControl(const forms::FormObject& object,
                    const std::function<void(const forms::FormObject&)>& visit) {
  for (const forms::FormObject& child : object.children) {
    visit(child);
    forEachControl(child, visit);
  }
}

forms::FormObject description() {
  QFile file(QStringLiteral(":/window/Unit1.dfm"));
  if (!file.open(QIODevice::ReadOnly)) qFatal("no form description");
  return forms::ParseFormDescription(QString::fromUtf8(file.readAll()), file.fileName());
}

}  // namespace

class FormScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void theWholeWindowIsOnTheSmallScreen() {
    Window w;
    const QRect available = w.form->screen()->availableGeometry();
    QVERIFY2(available.contains(w.form->frameGeometry()), "the window reaches past the screen");
    for (auto* button : w.form->findChildren<forms::TBitBtn*>()) {
      const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
      QVERIFY2(available.contains(onScreen), qPrintable(button->objectName()));
    }
  }

  void everyControlKeepsItsPlaceInProportion() {
    Window w;
    const forms::FormObject form = description();
    const double factor = w.form->width() / static_cast<double>(IntegerOf(form, u"ClientWidth"));
    QVERIFY2(factor < 0.9 && factor > 0.5, qPrintable(QString::number(factor)));
    QVERIFY(std::abs(w.form->height() -
                     factor * static_cast<double>(IntegerOf(form, u"ClientHeight"))) <= 1);
    forEachControl(form, [&](const forms::FormObject& control) {
      const auto* widget = w.form->findChild<QWidget*>(control.name);
      QVERIFY(widget);
      const QRect designed(IntegerOf(control, u"Left"), IntegerOf(control, u"Top"),
                           IntegerOf(control, u"Width"), IntegerOf(control, u"Height"));
      const QRect placed = widget->geometry();
      const auto near = [&](int got, int design) { return std::abs(got - design * factor) <= 1.0; };
      QVERIFY2(near(placed.left(), designed.left()) && near(placed.top(), designed.top()) &&
                   near(placed.right() + 1, designed.left() + designed.width()) &&
                   near(placed.bottom() + 1, designed.top() + designed.height()),
               qPrintable(control.name));
      if (const int font = IntegerOf(control, u"Font.Height"); font > 0) {
        QVERIFY2(std::abs(widget->font().pixelSize() - static_cast<double>(font) * factor) <= 1.0,
                 qPrintable(control.name));
      }
    });
    QVERIFY(std::abs(w.form->font().pixelSize() -
                     static_cast<double>(IntegerOf(form, u"Font.Height")) * factor) <= 1.0);
  }

  void theSmallerWindowStillWorks() {
    Window w;
    QTest::mouseClick(w.Memo1, Qt::LeftButton);
    QTest::keyClicks(w.Memo1, "abc");
    QTest::mouseClick(w.Edit1, Qt::LeftButton);
    QTest::keyClicks(w.Edit1, "a");
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    // A, B, C shifted by A (one place): B, C, D.
    QCOMPARE(w.Memo2->Text(), "BCD");
  }
};

QTEST_MAIN(FormScaleTest)
#include "form_scale_test.moc"
