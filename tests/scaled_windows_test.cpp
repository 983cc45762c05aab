// Every window of the program on screens too small for its design (a small
// screen, a large scale or dpi): whole on the screen, frame included, and
// laid out as its design made smaller, so that nothing is cut or drawn over
// and the charts and texts stay legible. The screens are those of
// screens/many.json, one row each; one of them holds the design as it is.

#include <QAbstractButton>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QWindow>
#include <memory>

#include "KeywordAnalysis.h"
#include "OutOfMemory.h"
#include "SingleByteText.h"
#include "TMemo.h"
#include "Unit1.h"
#include "cipher.h"

using quillmar::KeywordAnalysis;
using quillmar::TForm1;

namespace {

// The screen on which the design fits as it is.
const QString kDesignScreen = QStringLiteral("1920x1200 at 96 dpi");

QScreen* screenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == name) return screen;
  }
  qFatal("no screen %s", qPrintable(name));
}

void screenRows() {
  QTest::addColumn<QString>("screen");
  for (const QScreen* screen : QGuiApplication::screens())
    QTest::newRow(qPrintable(screen->name())) << screen->name();
}

// The main window as the program opens it, on that screen: at its designed
// place counted from the screen's top left, as far as that is on the screen.
std::unique_ptr<TForm1> openOn(const QString& name) {
  const QRect screen = screenNamed(name)->geometry();
  auto form = std::make_unique<TForm1>();
  form->move(screen.topLeft() + QPoint(std::min(form->x(), screen.width() / 2),
                                       std::min(form->y(), screen.height() / 2)));
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) qFatal("the window did not show");
  return form;
}

// The controls lie wholly within the screen's free area, the frame included.
bool wholeOnItsScreen(const QWidget& window) {
  return window.screen()->availableGeometry().contains(window.frameGeometry());
}

// Where the window's frame is, and where it may be.
QString placeOf(const QWidget& window) {
  const auto text = [](const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  };
  return QStringLiteral("the frame at %1, the screen's free area %2, least size %3x%4")
      .arg(text(window.frameGeometry()), text(window.screen()->availableGeometry()))
      .arg(window.minimumSize().width())
      .arg(window.minimumSize().height());
}

// What the group draws itself, its frame and its caption, without the
// controls in it.
QImage ownDrawing(QGroupBox& group) {
  const qreal ratio = group.devicePixelRatioF();
  QImage image((QSizeF(group.size()) * ratio).toSize(), QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  group.render(&image, {}, {}, QWidget::DrawWindowBackground);
  return image;
}

// Whether the group's own drawing is of one colour all over `area` (in the
// group's pixels): no line of its frame and no letter of its caption there.
bool plainUnder(const QImage& drawing, const QRect& area) {
  const qreal ratio = drawing.devicePixelRatio();
  const QRect pixels = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio)
                           .toAlignedRect()
                           .intersected(drawing.rect());
  const QRgb first = drawing.pixel(pixels.topLeft());
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      if (drawing.pixel(x, y) != first) return false;
    }
  }
  return true;
}

// German prose enciphered, as the input would hold it.
std::string Ciphertext() {
  QFile file(QStringLiteral(QUILLMAR_SOURCE_DIR "/tests/data/analysis_de.txt"));
  if (!file.open(QIODevice::ReadOnly)) qFatal("no prose to encipher");
  QString text = QString::fromUtf8(file.readAll());
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return quillmar::TransformText(quillmar::codepage::toSingleByte(text), "GEHEIM7",
                                 quillmar::CipherMode::Encipher);
}

// Every text the chart shows, as it shows it.
QStringList shownTexts(QChartView& view) {
  QStringList texts;
  for (const QGraphicsItem* item : view.scene()->items()) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (text && text->isVisible()) texts << text->toPlainText();
  }
  return texts;
}

// How many lines of its font the memo shows at once.
int linesShown(const quillmar::memo::TMemo& memo) {
  return memo.contentsRect().height() / QFontMetrics(memo.font()).lineSpacing();
}

// What keeps the chart from being read, if anything: a title, axis title
// or category missing or shortened, a text outside the chart's ground.
QString unreadable(QChartView& view) {
  QChart& chart = *view.chart();
  QStringList whole{chart.title()};
  for (QAbstractAxis* axis : chart.axes()) {
    whole << axis->titleText();
    if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) whole << categories->categories();
  }
  whole.removeAll(QString());
  // The chart lays itself out from the event loop after a change.
  QStringList missing;
  const auto allShown = [&] {
    const QStringList shown = shownTexts(view);
    missing.clear();
    for (const QString& text : whole) {
      if (!shown.contains(text)) missing << text;
    }
    return missing.isEmpty();
  };
  if (!QTest::qWaitFor(allShown, 5000))
    return view.objectName() + QStringLiteral(" lacks ") + missing.join(u'|');
  // The chart's ground: within the margins of its layout.
  qreal left = 0, top = 0, right = 0, bottom = 0;
  chart.layout()->getContentsMargins(&left, &top, &right, &bottom);
  const QRectF ground = chart.mapRectToScene(chart.rect().adjusted(left, top, -right, -bottom));
  for (const QGraphicsItem* item : view.scene()->items()) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (!text || !text->isVisible()) continue;
    const QString shown = text->toPlainText();
    if (shown.endsWith(QStringLiteral("...")) && !whole.contains(shown))
      return view.objectName() + QStringLiteral(" shortens a text to ") + shown;
    if (!ground.contains(text->sceneBoundingRect()))
      return view.objectName() + QStringLiteral(": ") + shown + QStringLiteral(" stands outside");
  }
  return {};
}

struct Analysis {
  std::unique_ptr<TForm1> form;
  KeywordAnalysis* window;
};

// The analysis window opened over the main window on that screen, its work done.
Analysis analyseOn(const QString& screen, const std::string& ciphertext = Ciphertext()) {
  Analysis opened{openOn(screen), nullptr};
  opened.window = new KeywordAnalysis(
      ciphertext, [](const std::string&) {}, opened.form.get());
  opened.window->show();
  if (!QTest::qWaitForWindowExposed(opened.window)) qFatal("the analysis did not show");
  if (!QTest::qWaitFor(
          [&] { return opened.window->findChild<QProgressBar*>("progress")->isHidden(); }, 60000))
    qFatal("the analysis did not end");
  return opened;
}

}  // namespace

class ScaledWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Every control inside its group's frame, below its caption, and nothing
  // of the frame or caption under a control; each radio button's round
  // indicator whole, in its group.
  void theMainWindowIsItsDesignInProportion_data() { screenRows(); }
  void theMainWindowIsItsDesignInProportion() {
    QFETCH(QString, screen);
    const auto form = openOn(screen);
    QCOMPARE(form->screen()->name(), screen);
    QVERIFY2(wholeOnItsScreen(*form), qPrintable(placeOf(*form)));
    for (QGroupBox* group : form->findChildren<QGroupBox*>()) {
      const QImage drawing = ownDrawing(*group);
      for (QWidget* control : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString what =
            group->objectName() + QLatin1Char('/') +
            (control->objectName().isEmpty() ? qobject_cast<QAbstractButton*>(control)->text()
                                             : control->objectName());
        QVERIFY2(group->contentsRect().contains(control->geometry()),
                 qPrintable(what + QStringLiteral(" reaches out of its group")));
        QVERIFY2(plainUnder(drawing, control->geometry()),
                 qPrintable(what + QStringLiteral(" lies on its group's frame or caption")));
      }
      for (QRadioButton* button : group->findChildren<QRadioButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        QVERIFY2(button->rect().contains(indicator),
                 qPrintable(button->text() + QStringLiteral("'s indicator is cut")));
      }
    }
  }

  // The analysis window whole on the screen, every control in it, the
  // charts with all their labels, none shortened, and the plaintext with
  // nearly as many lines as in the design.
  void theAnalysisWindowFitsWithLegibleCharts_data() { screenRows(); }
  void theAnalysisWindowFitsWithLegibleCharts() {
    QFETCH(QString, screen);
    static const int designLines = [] {
      const Analysis design = analyseOn(kDesignScreen);
      return linesShown(*design.window->findChild<quillmar::memo::TMemo*>("plaintext"));
    }();
    const Analysis opened = analyseOn(screen);
    KeywordAnalysis& window = *opened.window;
    QCOMPARE(window.screen()->name(), screen);
    QVERIFY2(wholeOnItsScreen(window), qPrintable(placeOf(window)));
    for (const QWidget* control : window.findChildren<QWidget*>()) {
      if (control->isVisible() && control->parentWidget() == &window)
        QVERIFY2(window.rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
    for (QChartView* view : window.findChildren<QChartView*>()) {
      const QString problem = unreadable(*view);
      QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    const int lines = linesShown(*window.findChild<quillmar::memo::TMemo*>("plaintext"));
    QVERIFY2(lines * 5 >= designLines * 4,
             qPrintable(QStringLiteral("%1 lines, %2 in the design").arg(lines).arg(designLines)));
  }

  // Whatever the input, the charts stand whole and say no more than can
  // be: no share above all of a column.
  void theChartsReadOnAnyInput_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QByteArray>("ciphertext");
    std::string codes;
    for (int i = 0; i < 4096; ++i) codes += static_cast<char>((i * 7919) % 256);
    for (const QString& screen : {kDesignScreen, QStringLiteral("1366x768 at 288 dpi")}) {
      const auto row = [&](const char* name, const std::string& ciphertext) {
        QTest::addRow("%s, %s", name, qPrintable(screen))
            << screen << QByteArray::fromStdString(ciphertext);
      };
      row("empty", "");
      row("one code over and over", std::string(3000, '\0'));
      row("every code", codes);
      row("prose", Ciphertext());
    }
  }
  void theChartsReadOnAnyInput() {
    QFETCH(QString, screen);
    QFETCH(QByteArray, ciphertext);
    const Analysis opened = analyseOn(screen, ciphertext.toStdString());
    for (QChartView* view : opened.window->findChildren<QChartView*>()) {
      const QString problem = unreadable(*view);
      QVERIFY2(problem.isEmpty(), qPrintable(problem));
      for (QAbstractAxis* axis : view->chart()->axes()) {
        if (const auto* shares = qobject_cast<QValueAxis*>(axis);
            shares && shares->labelFormat().contains(u'%'))
          QVERIFY2(shares->max() <= 100, qPrintable(QString::number(shares->max())));
      }
    }
  }

  // The report that memory ran out, over the main window.
  void theMessageBoxIsWholeOnTheScreen_data() { screenRows(); }
  void theMessageBoxIsWholeOnTheScreen() {
    QFETCH(QString, screen);
    const auto form = openOn(screen);
    quillmar::ui::ReportOutOfMemory(form.get(), quillmar::ui::OutOfMemoryOutcome::ChangeNotShown);
    // The box waits in a loop of its own: it is looked at from a timer, until
    // it stands whole on the screen or, shown a while, has not come to.
    QRect frame;
    QRect available;
    bool whole = false;
    bool closed = false;
    int looks = 0;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
      // Shown on another screen first, Qt moves it to its window's, and lays it out for that.
      frame = box->frameGeometry();
      available = form->screen()->availableGeometry();
      whole = available.contains(frame);
      if (whole || ++looks == 1000) {
        box->reject();
        closed = true;
      }
    });
    watcher.start(10);
    QVERIFY(QTest::qWaitFor([&] { return closed; }, 30000));
    QVERIFY2(whole, qPrintable(QStringLiteral("%1,%2 %3x%4 on %5,%6 %7x%8")
                                   .arg(frame.x())
                                   .arg(frame.y())
                                   .arg(frame.width())
                                   .arg(frame.height())
                                   .arg(available.x())
                                   .arg(available.y())
                                   .arg(available.width())
                                   .arg(available.height())));
  }
};

QTEST_MAIN(ScaledWindowsTest)
#include "scaled_windows_test.moc"
