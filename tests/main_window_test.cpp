#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <functional>
#include <vector>

#include "FormDescription.h"
#include "FormIntegers.h"
#include "KeywordAnalysis.h"
#include "TApplication.h"
#include "TMemoTestSeam.h"
#include "WindowFixture.h"

using quillmar::forms::FindProperty;
using quillmar::forms::FormObject;
using quillmar::forms::FormValue;
using quillmar::forms::TBitBtn;
using quillmar::memo::TMemoTestSeam;
using quillmar::testing::IntegerOf;
using quillmar::testing::Window;

namespace {

// The window's form description, as the form reader parses it.
const FormObject& description() {
  static const FormObject form =
      quillmar::forms::ReadFormDescription(QStringLiteral(":/window/Unit1.dfm"));
  return form;
}

// Calls f(control, parent) for every control below `parent`, parents first.
template <typename F>
void forEachControl(const FormObject& parent, const F& f) {
  for (const FormObject& control : parent.children) {
    f(control, parent);
    forEachControl(control, f);
  }
}

// What the description leaves to the program and the machine: the captions
// of the buttons' kinds, in German; the metric-compatible fonts that stand
// in for the designed ones; the colours of the names it uses.
const QHash<QString, QString> kKindCaptions = {
    {QStringLiteral("bkOK"), QStringLiteral("OK")},
    {QStringLiteral("bkClose"), QStringLiteral("S&chließen")},
    {QStringLiteral("bkRetry"), QStringLiteral("&Wiederholen")}};
const QHash<QString, QString> kStandIns = {
    {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
    {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
    {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}};
QColor colourNamed(const QString& name) {
  if (name == u"clWindowText") return QApplication::palette().color(QPalette::WindowText);
  if (name == u"clRed") return {0xFF, 0, 0};
  if (name == u"clMaroon") return {0x80, 0, 0};
  qFatal("no colour known for %s", qPrintable(name));
}

QString captionOf(const QWidget* control) {
  if (const auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  return {};
}

// The name of the control that has the focus; a radio button counts as its group.
QString focusedControl() {
  const QWidget* focused = QApplication::focusWidget();
  if (qobject_cast<const QRadioButton*>(focused)) focused = focused->parentWidget();
  return focused ? focused->objectName() : QString();
}

// The entries of the menu that a click of the right button on `widget`
// opens, each as its text (with its shortcut after a tab, where it shows
// one); the menu is closed again.
QStringList menuEntries(QWidget* widget) {
  const QPoint at(10, 10);
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &click);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return {QStringLiteral("(no menu)")};
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) entries << action->text();
  }
  menu->close();
  return entries;
}

QStringList tabThrough(int presses, Qt::KeyboardModifiers modifiers) {
  QStringList visited;
  for (int i = 0; i < presses; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    visited.append(focusedControl());
  }
  return visited;
}

void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  target->setFocus();
  QTest::keyClick(target, key, modifiers);
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Each control where the form description puts it, as the form reader
  // parses the description apart from building the window.
  void everyControlInItsPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("caption");
    forEachControl(description(), [](const FormObject& control, const FormObject& parent) {
      // A button without a caption of its own shows its kind's.
      QString caption;
      if (const FormValue* own = FindProperty(control, u"Caption")) {
        caption = own->text;
      } else if (const FormValue* kind = FindProperty(control, u"Kind")) {
        caption = kKindCaptions.value(kind->text);
      }
      QTest::newRow(qPrintable(control.name))
          << control.name << control.className << parent.name
          << QRect(IntegerOf(control, u"Left"), IntegerOf(control, u"Top"),
                   IntegerOf(control, u"Width"), IntegerOf(control, u"Height"))
          << caption;
    });
  }

  void everyControlInItsPlace() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    Window w;
    const auto* control = w.find<QWidget>(qPrintable(name));
    // The class as the description names it, whichever of our folders holds it.
    QCOMPARE(
        QString::fromLatin1(control->metaObject()->className()).section(QStringLiteral("::"), -1),
        className);
    const QWidget* parentWidget = control->parentWidget();
    QCOMPARE(parentWidget == w.form.get() ? QStringLiteral("Form1") : parentWidget->objectName(),
             parent);
    QCOMPARE(control->geometry(), bounds);
    QCOMPARE(captionOf(control), caption);

    // Nothing moves or grows with the window.
    w.form->resize(1200, 1000);
    QApplication::processEvents();
    QCOMPARE(control->geometry(), bounds);
  }

  void windowAsDesigned() {
    Window w;
    const FormObject& form = description();
    QCOMPARE(w.form->objectName(), form.name);
    QCOMPARE(w.form->windowTitle(), FindProperty(form, u"Caption")->text);
    QCOMPARE(w.form->size(),
             QSize(IntegerOf(form, u"ClientWidth"), IntegerOf(form, u"ClientHeight")));
    QCOMPARE(w.form->pos(), QPoint(IntegerOf(form, u"Left"), IntegerOf(form, u"Top")));
    // The designed 48-pixel icon, and sharp ones for docks and high resolutions.
    for (const int size : {16, 32, 48, 64, 128, 256})
      QVERIFY(w.form->windowIcon().availableSizes().contains(QSize(size, size)));
    QCOMPARE(w.form->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
  }

  // The window's font and each control's, its own or its parent's, as the
  // description gives them.
  void fontsAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("standIn");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("color");
    std::vector<const FormObject*> line;  // the control and its parents, the form first
    const auto row = [&line](const FormObject& control) {
      // A font property the control does not give itself is its parent's.
      const auto font = [&line](const char16_t* property) -> const FormValue& {
        for (auto it = line.rbegin(); it != line.rend(); ++it) {
          if (const FormValue* value = FindProperty(**it, property)) return *value;
        }
        qFatal("no %s in the form description", qPrintable(QString::fromUtf16(property)));
      };
      const QString family = font(u"Font.Name").text;
      const QStringList style = font(u"Font.Style").items;
      QTest::newRow(qPrintable(control.name))
          << control.name << family << kStandIns.value(family)
          << static_cast<int>(font(u"Font.Height").integer)
          << style.contains(QStringLiteral("fsBold")) << style.contains(QStringLiteral("fsItalic"))
          << colourNamed(font(u"Font.Color").text);
    };
    std::function<void(const FormObject&)> walk = [&](const FormObject& control) {
      line.push_back(&control);
      row(control);
      for (const FormObject& child : control.children) walk(child);
      line.pop_back();
    };
    walk(description());
  }

  void fontsAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(QString, standIn);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, color);
    Window w;
    const QWidget* control =
        name == QLatin1String("Form1") ? w.form.get() : w.find<QWidget>(qPrintable(name));
    const QFont font = control->font();
    QCOMPARE(font.families().value(0), family);
    QCOMPARE(QFontInfo(font).family(), standIn);  // installed and found on this machine
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    const auto role = qobject_cast<const quillmar::memo::TMemo*>(control) ||
                              qobject_cast<const QLineEdit*>(control)
                          ? QPalette::Text
                          : QPalette::WindowText;
    // As designed while the control is enabled (OK is disabled at start).
    QCOMPARE(control->palette().color(QPalette::Active, role), color);
  }

  void everyButtonShowsItsKindsGlyph() {
    // The roles the kinds give are tried by the keys that reach them: Enter
    // and Escape below, and closing.
    Window w;
    for (const TBitBtn* button : {w.BitBtn1, w.BitBtn2, w.BitBtn3, w.BitBtn4, w.BitBtn5, w.BitBtn6})
      QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
  }

  void radioGroupHasTwoItemsInOneColumn() {
    Window w;
    const auto buttons = w.RadioGroup1->findChildren<QRadioButton*>();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons[0]->text(), QStringLiteral("Chiffrieren"));
    QCOMPARE(buttons[1]->text(), QStringLiteral("Dechiffrieren"));
    QVERIFY(buttons[0]->isChecked());
    QCOMPARE(buttons[0]->x(), buttons[1]->x());
    QVERIFY(buttons[0]->y() < buttons[1]->y());
  }

  void memosWrapAtTheirWidth_data() {
    // Both memos hold 31 to 42 characters of their font on a line.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::newRow("after spaces") << QByteArray(
                                         "Aaaaaaaaaa Bbbbbbbbbb Cccccccccc Dddddddddd Eeeeeeeeee "
                                         "Ffffffffff Gggggggggg")
                                  << QByteArrayList{"Aaaaaaaaaa Bbbbbbbbbb Cccccccccc ",
                                                    "Dddddddddd Eeeeeeeeee Ffffffffff ",
                                                    "Gggggggggg"};
    QTest::newRow("after a dash") << QByteArray("Quillmar-Chiffrierung-Quillmar-Chiffrierung")
                                  << QByteArrayList{"Quillmar-Chiffrierung-Quillmar-",
                                                    "Chiffrierung"};
    QTest::newRow("spaces hang past the edge")
        << QByteArray("Aaaaaaaaaa" + QByteArray(40, ' ') + "Bb")
        << QByteArrayList{"Aaaaaaaaaa" + QByteArray(40, ' '), "Bb"};
    QTest::newRow("line breaks stay")
        << QByteArray("AB\r\nCD\r\n\r\nEF") << QByteArrayList{"AB", "CD", "", "EF"};
  }

  void memosWrapAtTheirWidth() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, lines);
    Window w;
    for (auto* memo : {w.Memo1, w.Memo2}) {
      memo->Lines().Add(text.toStdString());
      QByteArrayList shown;
      for (std::size_t i = 0; i < TMemoTestSeam(*memo).LineCount(); ++i)
        shown.append(QByteArray::fromStdString(TMemoTestSeam(*memo).LineCodes(i)));
      QCOMPARE(shown, lines);
    }
  }

  void aWordLongerThanTheLineBreaksAnywhere() {
    Window w;
    for (auto* memo : {w.Memo1, w.Memo2}) {
      const std::string word(85, 'W');
      memo->Lines().Add(word);
      // 85 letters at 31 to 42 a line
      QCOMPARE(TMemoTestSeam(*memo).LineCount(), 3u);
      const std::size_t width = TMemoTestSeam(*memo).LineCodes(0).size();
      QVERIFY(width >= 31 && width <= 42);
      QCOMPARE(TMemoTestSeam(*memo).LineCodes(1).size(), width);
      QCOMPARE(TMemoTestSeam(*memo).LineCodes(2).size(), 85 - 2 * width);
    }
  }

  void startsWithFocusInTheKeyword() {
    Window w;
    QCOMPARE(focusedControl(), QStringLiteral("Edit1"));
    QVERIFY(!w.BitBtn1->isEnabled());
  }

  void tabVisitsTheControlsInOrder_data() {
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QStringList>("cycle");
    const QStringList rest = {"RadioGroup1", "Memo1",   "BitBtn2", "BitBtn3",
                              "BitBtn4",     "BitBtn5", "BitBtn6", "Memo2"};
    QTest::newRow("OK disabled") << false << (rest + QStringList{"Edit1"});
    QTest::newRow("OK enabled") << true << (rest + QStringList{"BitBtn1", "Edit1"});
  }

  void tabVisitsTheControlsInOrder() {
    QFETCH(bool, okEnabled);
    QFETCH(QStringList, cycle);
    Window w;
    if (okEnabled) QTest::keyClicks(w.Edit1, "K");
    w.Edit1->setFocus();
    QCOMPARE(tabThrough(static_cast<int>(cycle.size()), Qt::NoModifier), cycle);

    QStringList backwards = cycle;
    std::reverse(backwards.begin(), backwards.end());
    backwards.removeFirst();
    backwards.append(QStringLiteral("Edit1"));
    QCOMPARE(tabThrough(static_cast<int>(backwards.size()), Qt::ShiftModifier), backwards);
  }

  void tabInAMemoMovesOn() {
    Window w;
    press(w.Memo1, Qt::Key_Tab);
    QCOMPARE(focusedControl(), QStringLiteral("BitBtn2"));
    QCOMPARE(w.Memo1->Text(), "");
  }

  void arrowKeysChooseTheMode() {
    Window w;
    w.RadioGroup1->FocusButton()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(w.RadioGroup1->ItemIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(w.RadioGroup1->ItemIndex(), 0);
  }

  void enterRunsFromTheKeywordAndTheModeOnlyWhileOkIsEnabled() {
    Window w;
    w.Memo2->Lines().Add("EARLIER");
    press(w.Edit1, Qt::Key_Return);
    QCOMPARE(w.Memo2->Text(), "EARLIER");

    QTest::keyClicks(w.Edit1, "B");
    QTest::keyClicks(w.Memo1, "AB");
    press(w.Edit1, Qt::Key_Return);
    QCOMPARE(w.Memo2->Text(), "CD");

    w.RadioGroup1->FocusButton()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // Dechiffrieren
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(w.Memo2->Text(), "YZ");
  }

  void enterPressesTheFocusedButton() {
    Window w;
    QTest::keyClicks(w.Edit1, "B");
    QTest::keyClicks(w.Memo1, "AB");
    w.Memo2->Lines().Add("SHOWN");
    press(w.BitBtn5, Qt::Key_Return);
    QCOMPARE(w.Memo2->Text(), "");
    press(w.BitBtn1, Qt::Key_Return);
    QCOMPARE(w.Memo2->Text(), "CD");
  }

  void memosKeepEnterAndEscape() {
    Window w;
    QTest::keyClicks(w.Edit1, "B");
    QTest::keyClicks(w.Memo1, "AB");
    press(w.Memo1, Qt::Key_Return);
    press(w.Memo1, Qt::Key_Escape);
    QCOMPARE(w.Memo1->Text(), "AB\r\n");
    QCOMPARE(w.Memo2->Text(), "");
    press(w.Memo2, Qt::Key_Escape);
    QCOMPARE(w.Memo1->Text(), "AB\r\n");
    QVERIFY(w.BitBtn1->isEnabled());
  }

  void escapeClearsTheInput_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("keyword") << "Edit1";
    QTest::newRow("mode") << "RadioGroup1";
    QTest::newRow("a button") << "BitBtn6";
  }

  void escapeClearsTheInput() {
    QFETCH(QString, from);
    Window w;
    QTest::keyClicks(w.Edit1, "K");
    QTest::keyClicks(w.Memo1, "Text");
    QWidget* target = from == QLatin1String("RadioGroup1") ? w.RadioGroup1->FocusButton()
                                                           : w.find<QWidget>(qPrintable(from));
    press(target, Qt::Key_Escape);
    QCOMPARE(w.Memo1->Text(), "");
    QCOMPARE(w.Edit1->Text(), "K");
    QVERIFY(!w.BitBtn1->isEnabled());
  }

  void mnemonicsPressTheirButtons() {
    Window w;
    const auto fill = [&] {
      w.Edit1->SetText("K");
      w.Memo1->Lines().Add("Text");
      w.Memo2->Lines().Add("Result");
      w.Edit1->setFocus();
    };
    fill();
    QTest::keyClick(w.Edit1, Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(w.Memo1->Text(), "");
    QCOMPARE(w.Memo2->Text(), "Result");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(w.Memo2->Text(), "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(w.Edit1->Text(), "");
    fill();
    QTest::keyClick(w.Edit1, Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(w.Memo1->Text() + w.Memo2->Text() + w.Edit1->Text(), "");
    QVERIFY(!w.BitBtn1->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!w.form->isVisible());
  }

  void closingAsksNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Schließen") << "button";
    QTest::newRow("the window's close command") << "window";
  }

  void closingAsksNothing() {
    QFETCH(QString, how);
    Window w;
    w.Memo1->Lines().Add("unsaved");
    if (how == QLatin1String("button")) {
      QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
    } else {
      QVERIFY(w.form->windowHandle()->close());  // as the window manager's close button does
    }
    QVERIFY(!w.form->isVisible());
  }

  // The window speaks German, and so does every entry of every menu in it
  // and every button of Qt's message boxes, whatever the user's locale:
  // this test runs under several (see CMakeLists.txt).
  void everyMenuIsGerman() {
    Window w;
    w.Memo1->Lines().Add("QEBWZ QFKXT");
    w.Memo1->actions().constFirst()->trigger();  // "Schlüsselwort ermitteln …"
    auto* analysis = w.form->findChild<quillmar::KeywordAnalysis*>();
    QVERIFY(analysis);
    const QStringList editing = {"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",  "&Kopieren",
                                 "Einf&ügen",   "Löschen",           "Alles auswählen"};
    const QStringList reading = {"&Kopieren", "Alles auswählen"};
    const std::vector<std::pair<QWidget*, QStringList>> menus = {
        {w.Memo1, editing + QStringList{"Schlüsselwort ermitteln …"}},
        {w.Memo2, editing},
        {w.Edit1, editing},
        {analysis->findChild<QWidget*>("plaintext"), reading},
    };
    // A shortcut shown beside an entry names its keys in German too.
    static const QRegularExpression germanKeys(
        QStringLiteral("^((Strg|Umschalt|Alt|Meta)\\+)*[^+]+$"));
    for (const auto& [widget, expected] : menus) {
      QVERIFY(widget);
      QStringList names;
      for (const QString& entry : menuEntries(widget)) {
        names << entry.section(u'\t', 0, 0);
        const QString keys = entry.section(u'\t', 1);
        QVERIFY2(keys.isEmpty() || germanKeys.match(keys).hasMatch(), qPrintable(entry));
      }
      QVERIFY2(names == expected, qPrintable(QStringLiteral("%1: %2").arg(
                                      widget->objectName(), names.join(QStringLiteral(", ")))));
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillmar"), QStringLiteral("Text"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close | QMessageBox::Yes |
                        QMessageBox::No | QMessageBox::Save | QMessageBox::Discard |
                        QMessageBox::Apply | QMessageBox::Help);
    QStringList buttons;
    for (const QAbstractButton* button : box.buttons()) buttons << button->text();
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"&Ja", "&Nein", "Abbrechen", "Anwenden", "Hilfe", "OK",
                                   "Schließen", "Speichern", "Verwerfen"}));
  }
};

int main(int argc, char* argv[]) {
  quillmar::forms::TApplication application(argc, argv);
  application.Initialize();
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
