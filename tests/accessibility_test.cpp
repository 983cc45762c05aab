#include <QAccessible>
#include <QGroupBox>
#include <QTest>

#include "SimpleControls.h"
#include "TRadioGroup.h"
#include "WindowFixture.h"

using quillmar::testing::Window;

namespace {

QAccessibleInterface* accessibleOf(Window& w, const char* name) {
  return QAccessible::queryAccessibleInterface(w.find<QWidget>(name));
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlHasItsRoleAndName_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    const auto row = [](const char* control, QAccessible::Role role, const QString& name) {
      QTest::newRow(control) << control << static_cast<int>(role) << name;
    };
    row("Edit1", QAccessible::EditableText, "Keyword");
    row("StaticText1", QAccessible::StaticText, "Keyword");
    row("Memo1", QAccessible::EditableText, "Eingabeseite");
    row("Memo2", QAccessible::EditableText, "Ausgabeseite");
    row("GroupBox1", QAccessible::Grouping, "Eingabeseite");
    row("GroupBox2", QAccessible::Grouping, "Eingabesteuerung");
    row("GroupBox3", QAccessible::Grouping, "Ausgabeseite");
    row("GroupBox4", QAccessible::Grouping, "Programmsteuerung");
    row("RadioGroup1", QAccessible::Grouping, "Chiffreirung");
    row("StaticText2", QAccessible::StaticText, "Quillmar-Chiffrierung");
    row("BitBtn1", QAccessible::Button, "OK");
    row("BitBtn2", QAccessible::Button, "Schließen");
    row("BitBtn3", QAccessible::Button, "Wiederholen");
    row("BitBtn4", QAccessible::Button, "Eingabetextlöschen");
    row("BitBtn5", QAccessible::Button, "Ausgabetext löschen");
    row("BitBtn6", QAccessible::Button, "Keyword löschen");
  }

  void everyControlHasItsRoleAndName() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    Window w;
    QAccessibleInterface* accessible = accessibleOf(w, qPrintable(control));
    QVERIFY(accessible);
    QCOMPARE(static_cast<int>(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
  }

  void theKeywordLabelLabelsTheField() {
    Window w;
    QList<QObject*> labels;
    for (const auto& [label, relation] : accessibleOf(w, "Edit1")->relations(QAccessible::Label))
      labels.append(label->object());
    QVERIFY(labels.contains(w.find<QObject>("StaticText1")));
  }

  // A caption's name for a screen reader, beside the name Qt's own group box
  // takes from the same title.
  void captionsNameTheirControlsAsQtDoes_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("a mnemonic") << "&Eingabeseite";
    QTest::newRow("an escaped ampersand") << "Ein && Aus";
    QTest::newRow("an escaped ampersand before a mnemonic") << "&&&Text";
    QTest::newRow("a mnemonic after an escaped ampersand") << "A&&&B";
    QTest::newRow("a final ampersand") << "Ende&";
    QTest::newRow("no ampersand") << "Chiffreirung";
  }
  void captionsNameTheirControlsAsQtDoes() {
    QFETCH(QString, caption);
    QGroupBox qts(caption);
    const QString expected = QAccessible::queryAccessibleInterface(&qts)->text(QAccessible::Name);
    quillmar::forms::TGroupBox group;
    group.SetCaption(caption);
    QCOMPARE(QAccessible::queryAccessibleInterface(&group)->text(QAccessible::Name), expected);
    quillmar::forms::TRadioGroup radio;
    radio.SetCaption(caption);
    QCOMPARE(QAccessible::queryAccessibleInterface(&radio)->text(QAccessible::Name), expected);
  }

  void aMemoReadsAndChangesAsText() {
    Window w;
    w.Memo1->setFocus();
    QTest::keyClicks(w.Memo1, "Hallo Welt");
    QTest::keyClick(w.Memo1, Qt::Key_Return);
    QTest::keyClicks(w.Memo1, "zwei");
    auto* text = accessibleOf(w, "Memo1")->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 15);  // the line break counts as one
    QCOMPARE(text->text(0, 15), QStringLiteral("Hallo Welt\nzwei"));
    QCOMPARE(text->cursorPosition(), 15);
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(7, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("Welt"));
    QCOMPARE(text->textAtOffset(12, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("zwei"));
    QCOMPARE(start, 11);
    QCOMPARE(text->textBeforeOffset(12, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("Hallo Welt\n"));

    text->setSelection(0, 6, 10);
    QCOMPARE(text->selectionCount(), 1);
    auto* editable = accessibleOf(w, "Memo1")->editableTextInterface();
    QVERIFY(editable);
    editable->replaceText(6, 10, QStringLiteral("Leute"));
    QCOMPARE(w.Memo1->Text(), "Hallo Leute\r\nzwei");
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
