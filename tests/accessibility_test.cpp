#include "Accessibility.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "SimpleControls.h"
#include "TMemo.h"
#include "TRadioGroup.h"
#include "WindowFixture.h"

using quillmar::memo::TMemo;
using quillmar::testing::Window;

namespace {

// What a screen reader hears of one widget: its text and selection events,
// each with its offsets and the text it brings (Qt's paragraph separators
// as line breaks). Removed text is not compared: Qt sends only blanks.
QObject* listenedTo = nullptr;
QStringList heard;

void hear(QAccessibleEvent* event) {
  if (event->object() != listenedTo) return;
  const auto inserted = [](const QString& text) {
    return QString(text).replace(QChar(0x2029), u'\n');
  };
  switch (event->type()) {
    case QAccessible::TextInserted: {
      const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
      if (!e->textInserted().isEmpty())
        heard << QStringLiteral("insert %1 \"%2\"")
                     .arg(e->changePosition())
                     .arg(inserted(e->textInserted()));
      break;
    }
    case QAccessible::TextRemoved: {
      const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
      heard << QStringLiteral("remove %1").arg(e->changePosition());
      break;
    }
    case QAccessible::TextUpdated: {
      const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
      heard << QStringLiteral("update %1 \"%2\"")
                   .arg(e->changePosition())
                   .arg(inserted(e->textInserted()));
      break;
    }
    case QAccessible::TextCaretMoved: {
      const auto* e = static_cast<QAccessibleTextCursorEvent*>(event);
      heard << QStringLiteral("caret %1").arg(e->cursorPosition());
      break;
    }
    case QAccessible::TextSelectionChanged: {
      const auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
      heard << QStringLiteral("selection %1-%2").arg(e->selectionStart()).arg(e->selectionEnd());
      break;
    }
    case QAccessible::StateChanged: {
      const QAccessible::State changed =
          static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
      if (changed.editable) heard << QStringLiteral("editable changed");
      if (changed.readOnly) heard << QStringLiteral("read-only changed");
      break;
    }
    default:
      break;
  }
}

// The same change made to our memo and to Qt's text field.
struct Change {
  const char* name;
  QString text;  // what both hold before, put there by the program
  std::function<void(TMemo*)> onMemo;
  std::function<void(QPlainTextEdit*)> onQt;
};

void selectFirstFour(QAccessibleInterface* face) { face->textInterface()->setSelection(0, 0, 4); }

void pressKeys(QWidget* widget, const QList<QKeyCombination>& keys) {
  for (const QKeyCombination key : keys)
    QTest::keyClick(widget, key.key(), key.keyboardModifiers());
}

// Moves, selections by Shift, and Ctrl+A with and without a selection.
void pressMovingKeys(QWidget* widget) {
  const auto shift = Qt::ShiftModifier;
  const auto ctrl = Qt::ControlModifier;
  pressKeys(widget, {Qt::Key_Right, Qt::Key_End, Qt::Key_Home, shift | Qt::Key_Right,
                     shift | Qt::Key_Right, shift | Qt::Key_Left, shift | Qt::Key_Left,
                     ctrl | Qt::Key_A, ctrl | Qt::Key_A, Qt::Key_Right, ctrl | Qt::Key_A,
                     ctrl | Qt::Key_Home, shift | Qt::Key_End, ctrl | Qt::Key_A});
}

// Deletions that leave the cursor where it is, and those that move it.
void pressEditingKeys(QWidget* widget) {
  pressKeys(widget, {Qt::Key_Delete, Qt::Key_Right, Qt::Key_Backspace, Qt::Key_End,
                     Qt::Key_Backspace, Qt::ControlModifier | Qt::Key_Delete});
}

const QList<Change>& changes() {
  static const QList<Change> list = {
      {"the program adds a line", QStringLiteral("eins\nzwei\n"),
       [](TMemo* memo) { memo->Lines().Add("drei"); },
       [](QPlainTextEdit* edit) { edit->appendPlainText(QStringLiteral("drei")); }},
      {"the program fills an empty field", QString(),
       [](TMemo* memo) { memo->Lines().Add("eins"); },
       [](QPlainTextEdit* edit) { edit->appendPlainText(QStringLiteral("eins")); }},
      {"the program clears", QStringLiteral("eins\nzwei\n"),
       [](TMemo* memo) { memo->Lines().Clear(); }, [](QPlainTextEdit* edit) { edit->clear(); }},
      {"Delete takes a selection", QStringLiteral("eins zwei"),
       [](TMemo* memo) {
         selectFirstFour(QAccessible::queryAccessibleInterface(memo));
         QTest::keyClick(memo, Qt::Key_Delete);
       },
       [](QPlainTextEdit* edit) {
         selectFirstFour(QAccessible::queryAccessibleInterface(edit));
         QTest::keyClick(edit, Qt::Key_Delete);
       }},
      {"typing replaces a selection", QStringLiteral("eins zwei"),
       [](TMemo* memo) {
         selectFirstFour(QAccessible::queryAccessibleInterface(memo));
         QTest::keyClick(memo, Qt::Key_X);
       },
       [](QPlainTextEdit* edit) {
         selectFirstFour(QAccessible::queryAccessibleInterface(edit));
         QTest::keyClick(edit, Qt::Key_X);
       }},
      // As the window's OK replaces the result: the field emptied, then one line added.
      {"the program replaces the text", QStringLiteral("alt\n"),
       [](TMemo* memo) {
         memo->Lines().Clear();
         memo->Lines().Add("neu");
       },
       [](QPlainTextEdit* edit) {
         edit->clear();
         edit->appendPlainText(QStringLiteral("neu"));
       }},
      {"the program adds a line after the cursor at the end", QStringLiteral("eins\n"),
       [](TMemo* memo) {
         QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
         memo->Lines().Add("zwei");
       },
       [](QPlainTextEdit* edit) {
         QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
         edit->appendPlainText(QStringLiteral("zwei"));
       }},
      {"Ctrl+A selects all", QStringLiteral("eins zwei\n"),
       [](TMemo* memo) { QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier); },
       [](QPlainTextEdit* edit) { QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier); }},
      {"Ctrl+A in an empty field", QString(),
       [](TMemo* memo) { QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier); },
       [](QPlainTextEdit* edit) { QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier); }},
      {"keys that move, select and select all", QStringLiteral("eins zwei\n"), pressMovingKeys,
       pressMovingKeys},
      {"Delete and Backspace", QStringLiteral("eins zwei\n"), pressEditingKeys, pressEditingKeys},
      {"an arrow leaves a selection", QStringLiteral("eins zwei"),
       [](TMemo* memo) {
         selectFirstFour(QAccessible::queryAccessibleInterface(memo));
         QTest::keyClick(memo, Qt::Key_Right);
       },
       [](QPlainTextEdit* edit) {
         selectFirstFour(QAccessible::queryAccessibleInterface(edit));
         QTest::keyClick(edit, Qt::Key_Right);
       }},
  };
  return list;
}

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

  // Every change of a memo's text, by the user or by the program, and the
  // end of a selection reach screen readers as Qt's own text field sends them.
  void changesReachScreenReadersAsFromQt_data() {
    QTest::addColumn<int>("change");
    for (int i = 0; i < changes().size(); ++i) QTest::newRow(changes()[i].name) << i;
  }
  void changesReachScreenReadersAsFromQt() {
    QFETCH(int, change);
    const Change& c = changes()[change];
    quillmar::forms::RegisterAccessibility();
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    const auto previous = QAccessible::installUpdateHandler(hear);
    QWidget window;
    auto* memo = new TMemo(&window);
    auto* edit = new QPlainTextEdit(&window);
    edit->move(0, 200);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto listen = [](QWidget* widget, const std::function<void()>& action) {
      widget->setFocus();
      listenedTo = widget;
      heard.clear();
      action();
      listenedTo = nullptr;
      return heard;
    };
    memo->Lines().Clear();
    if (!c.text.isEmpty()) {
      QString lines = c.text;
      memo->Lines().Add(lines.replace(u'\n', QStringLiteral("\r\n")).toStdString());
    }
    memo->SetCursorPosition(0);  // where Qt's field has it after setPlainText
    edit->setPlainText(c.text);
    const QStringList fromMemo = listen(memo, [&] { c.onMemo(memo); });
    const QStringList fromQt = listen(edit, [&] { c.onQt(edit); });
    QAccessible::installUpdateHandler(previous);
    QCOMPARE(fromMemo, fromQt);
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

  // A read-only memo says so, and hears of it as it becomes so: it is read
  // only, not editable, and what a screen reader would change of its text
  // through it changes nothing.
  void aReadOnlyMemoSaysSoAndTakesNoChange() {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    const auto previous = QAccessible::installUpdateHandler(hear);
    Window w;
    w.Memo2->Lines().Add("Hallo Welt");
    listenedTo = w.Memo2;
    heard.clear();
    w.Memo2->SetReadOnly(true);
    QCOMPARE(heard, (QStringList{"editable changed", "read-only changed"}));
    QAccessibleInterface* face = accessibleOf(w, "Memo2");
    QVERIFY(face->state().readOnly);
    QVERIFY(!face->state().editable);
    heard.clear();
    face->editableTextInterface()->replaceText(0, 5, QStringLiteral("Tschüss"));
    face->editableTextInterface()->insertText(0, QStringLiteral("x"));
    face->editableTextInterface()->deleteText(0, 10);
    QCOMPARE(w.Memo2->Text(), "Hallo Welt");
    QCOMPARE(heard, QStringList());
    w.Memo2->SetReadOnly(false);
    QVERIFY(!face->state().readOnly);
    QVERIFY(face->state().editable);
    face->editableTextInterface()->deleteText(5, 10);
    QCOMPARE(w.Memo2->Text(), "Hallo");
    listenedTo = nullptr;
    QAccessible::installUpdateHandler(previous);
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
