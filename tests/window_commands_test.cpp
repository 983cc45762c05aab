#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "TMemoTestSeam.h"
#include "WindowFixture.h"

using quillmar::memo::TMemoTestSeam;
using quillmar::testing::Window;

namespace {

std::string allCodes() {
  std::string all;
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  return all;
}

void chooseMode(Window& w, int index) {
  // On the round indicator: a radio button answers clicks on it and its label only.
  QRadioButton* button = w.RadioGroup1->findChildren<QRadioButton*>().at(index);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  QCOMPARE(w.RadioGroup1->ItemIndex(), index);
}

// Carries out one step of a command table: "memo:text" and "key:text" type
// into a field, "erase:memo" deletes its text key by key, "mode:N" picks a
// mode, anything else names a button to click.
void perform(Window& w, const QString& step) {
  const QString what = step.section(u':', 0, 0);
  const QString arg = step.section(u':', 1);
  if (what == QLatin1String("memo")) {
    QTest::keyClicks(w.Memo1, arg);
  } else if (what == QLatin1String("key")) {
    QTest::keyClicks(w.Edit1, arg);
  } else if (what == QLatin1String("erase")) {
    while (!TMemoTestSeam(*w.Memo1).ShownText().isEmpty())
      QTest::keyClick(w.Memo1, Qt::Key_Backspace);
  } else if (what == QLatin1String("mode")) {
    chooseMode(w, arg.toInt());
  } else {
    QTest::mouseClick(w.find<quillmar::forms::TBitBtn>(qPrintable(what)), Qt::LeftButton);
  }
}

}  // namespace

class WindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void startsEmptyWithOkDisabled() {
    Window w;
    QCOMPARE(w.Memo1->Text(), "");
    QCOMPARE(w.Memo2->Text(), "");
    QCOMPARE(w.Edit1->Text(), "");
    QCOMPARE(w.RadioGroup1->ItemIndex(), 0);
    QVERIFY(!w.BitBtn1->isEnabled());
  }

  void runEnciphersAndDeciphersIntoOneLine_data() {
    // Worked out from the character rules apart from the program: H+G = O,
    // A+E = F, ...; the space meets M (32 + 77 - 64 = 45, '-'), and the line
    // break's CR and LF meet E and I (13 + 69 - 64 = 18, 10 + 73 - 64 = 19).
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("Chiffrieren") << 0 << QByteArray("OFTQX-NLQB\x12\x13M<PQM%IJ<P");
    QTest::newRow("Dechiffrieren") << 1 << QByteArray("AVDGF-`XGL\"\x1bMNBGW5QJNB");
  }

  void runEnciphersAndDeciphersIntoOneLine() {
    QFETCH(int, mode);
    Window w;
    QTest::keyClicks(w.Edit1, "geheim7");
    QTest::keyClicks(w.Memo1, "Hallo Welt");
    QTest::keyClick(w.Memo1, Qt::Key_Return);
    QTest::keyClicks(w.Memo1, "zeile zwei");
    perform(w, QStringLiteral("mode:%1").arg(mode));
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);

    QFETCH(QByteArray, expected);
    const std::string input = "Hallo Welt\r\nzeile zwei";
    QCOMPARE(w.Memo1->Text(), input);
    QCOMPARE(w.Memo2->Text(), expected.toStdString());
    QCOMPARE(*quillmar::InputText, input);
    QCOMPARE(*quillmar::ResultText, expected.toStdString());

    // A second run replaces the line instead of adding one.
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    QCOMPARE(w.Memo2->Text(), expected.toStdString());
    QVERIFY(w.BitBtn1->isEnabled());
  }

  void inputIsUpperCasedInBothModes() {
    for (const int mode : {0, 1}) {
      Window w;
      perform(w, QStringLiteral("mode:%1").arg(mode));
      QTest::keyClicks(w.Edit1, "KEY");
      QTest::keyClicks(w.Memo1, "abc xyz");
      QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
      const std::string small = w.Memo2->Text();
      perform(w, QStringLiteral("BitBtn4"));
      QTest::keyClicks(w.Memo1, "ABC XYZ");
      QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
      QCOMPARE(w.Memo2->Text(), small);
    }
  }

  void runWithoutInputOrKeyword_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("outputKept");
    // Without input the run does nothing; without a keyword it takes the
    // input and clears the output, which would otherwise show a result that
    // belongs to another input, and stops before the cipher.
    QTest::newRow("input deleted by hand") << "KEY"
                                           << "" << true;
    QTest::newRow("no keyword") << ""
                                << "Text" << false;
  }

  void runWithoutInputOrKeyword() {
    QFETCH(QString, keyword);
    QFETCH(QString, input);
    QFETCH(bool, outputKept);
    Window w;
    QTest::keyClicks(w.Edit1, "OLD");
    QTest::keyClicks(w.Memo1, "Earlier");
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    const std::string shown = w.Memo2->Text();

    perform(w, QStringLiteral("BitBtn6"));
    QTest::keyClicks(w.Edit1, keyword);
    perform(w, QStringLiteral("erase:memo"));
    QTest::keyClicks(w.Memo1, input);
    QVERIFY(w.BitBtn1->isEnabled());
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    QCOMPARE(w.Memo2->Text(), outputKept ? shown : std::string());
    QCOMPARE(*quillmar::InputText, input.toStdString());
    if (!outputKept) QCOMPARE(*quillmar::ResultText, std::string());
  }

  void undoInTheOutputKeepsTheResult() {
    // The program's own changes are no steps the user could undo.
    Window w;
    QTest::keyClicks(w.Edit1, "B");
    QTest::keyClicks(w.Memo1, "AB");
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    w.Memo2->setFocus();
    QTest::keyClick(w.Memo2, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.Memo2->Text(), "CD");
    // What the user typed there is a step, and undoing it brings back the result.
    QTest::keyClicks(w.Memo2, "x");
    QTest::keyClick(w.Memo2, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.Memo2->Text(), "CD");
  }

  void okFollowsTheCommands_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("okEnabled");
    QTest::newRow("typing in the input") << QStringList{"memo:a"} << true;
    QTest::newRow("typing in the keyword") << QStringList{"key:a"} << true;
    QTest::newRow("input deleted by hand") << QStringList{"memo:ab", "erase:memo"} << true;
    QTest::newRow("input cleared") << QStringList{"key:K", "memo:a", "BitBtn4"} << false;
    QTest::newRow("typing after input cleared")
        << QStringList{"memo:a", "BitBtn4", "key:K"} << true;
    QTest::newRow("output cleared keeps enabled") << QStringList{"memo:a", "BitBtn5"} << true;
    QTest::newRow("output cleared keeps disabled") << QStringList{"BitBtn5"} << false;
    QTest::newRow("keyword cleared") << QStringList{"memo:a", "key:K", "BitBtn6"} << false;
    QTest::newRow("empty keyword cleared") << QStringList{"memo:a", "BitBtn6"} << false;
    QTest::newRow("all cleared") << QStringList{"memo:a", "key:K", "BitBtn3"} << false;
    QTest::newRow("run keeps enabled") << QStringList{"memo:a", "key:K", "BitBtn1"} << true;
    QTest::newRow("mode keeps disabled") << QStringList{"mode:1"} << false;
    QTest::newRow("mode keeps enabled") << QStringList{"memo:a", "mode:1"} << true;
  }

  void okFollowsTheCommands() {
    QFETCH(QStringList, steps);
    QFETCH(bool, okEnabled);
    Window w;
    for (const QString& step : steps) perform(w, step);
    QCOMPARE(w.BitBtn1->isEnabled(), okEnabled);
  }

  void clearCommandsClearTheirFields() {
    Window w;
    const auto fill = [&] {
      QTest::keyClicks(w.Edit1, "K");
      QTest::keyClicks(w.Memo1, "Text");
      QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    };
    fill();
    QTest::mouseClick(w.BitBtn4, Qt::LeftButton);
    QCOMPARE(w.Memo1->Text(), "");
    QCOMPARE(w.Edit1->Text(), "K");
    QVERIFY(!w.Memo2->Text().empty());
    QTest::mouseClick(w.BitBtn5, Qt::LeftButton);
    QCOMPARE(w.Memo2->Text(), "");
    QCOMPARE(w.Edit1->Text(), "K");
    QTest::mouseClick(w.BitBtn6, Qt::LeftButton);
    QCOMPARE(w.Edit1->Text(), "");
    fill();
    QTest::mouseClick(w.BitBtn3, Qt::LeftButton);
    QCOMPARE(w.Memo1->Text(), "");
    QCOMPARE(w.Memo2->Text(), "");
    QCOMPARE(w.Edit1->Text(), "");
    QCOMPARE(w.RadioGroup1->ItemIndex(), 0);
  }

  void keywordTakesOnlyDigitsAndCapitals() {
    Window w;
    quillmar::testing::typeText(w.Edit1, QStringLiteral("ab c-1ä?Z9ß€"));
    QCOMPARE(w.Edit1->text(), QStringLiteral("ABC1Z9"));
    QTest::keyClick(w.Edit1, Qt::Key_Backspace);
    QCOMPARE(w.Edit1->text(), QStringLiteral("ABC1Z"));
    QTest::keyClick(w.Edit1, Qt::Key_Left);
    QTest::keyClicks(w.Edit1, "x");
    QCOMPARE(w.Edit1->text(), QStringLiteral("ABC1XZ"));
    // A chord that the field would take as text is typed too; Ctrl shortcuts are not.
    QTest::keyClick(w.Edit1, Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(w.Edit1->text(), QStringLiteral("ABC1XQZ"));
    // AltGr arriving as Ctrl+Alt (some keyboards, remote desktops) types
    // through the filter as well.
    for (const QString& typed : {QStringLiteral("@"), QStringLiteral("k")}) {
      QTest::sendKeyEvent(QTest::Press, w.Edit1, Qt::Key_unknown, typed,
                          Qt::ControlModifier | Qt::AltModifier);
      QTest::sendKeyEvent(QTest::Release, w.Edit1, Qt::Key_unknown, typed,
                          Qt::ControlModifier | Qt::AltModifier);
    }
    QCOMPARE(w.Edit1->text(), QStringLiteral("ABC1XQKZ"));
    QTest::keyClick(w.Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.Edit1, Qt::Key_Delete);
    QCOMPARE(w.Edit1->text(), QString());
  }

  void keywordFilterSeesEveryTypedCharacter_data() {
    // Characters Qt does not count as printable, which a line edit inserts
    // all the same: each must meet the filter, which lets none of them in.
    QTest::addColumn<QString>("typed");
    QTest::newRow("soft hyphen (AltGr+minus)") << QStringLiteral("\u00AD");
    QTest::newRow("zero-width joiner") << QStringLiteral("\u200D");
    QTest::newRow("zero-width non-joiner") << QStringLiteral("\u200C");
    QTest::newRow("left-to-right mark") << QStringLiteral("\u200E");
    QTest::newRow("combining acute") << QStringLiteral("\u0301");
    QTest::newRow("private use") << QStringLiteral("\uE000");
    QTest::newRow("emoji") << QStringLiteral("\U0001F600");
    QTest::newRow("no-break space") << QStringLiteral("\u00A0");
  }

  void keywordFilterSeesEveryTypedCharacter() {
    QFETCH(QString, typed);
    Window w;
    QTest::keyClicks(w.Edit1, "ab");
    QTest::sendKeyEvent(QTest::Press, w.Edit1, Qt::Key_unknown, typed, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w.Edit1, Qt::Key_unknown, typed, Qt::NoModifier);
    QCOMPARE(w.Edit1->Text(), "AB");
    QCOMPARE(w.Edit1->text(), QStringLiteral("AB"));
  }

  void fieldsShowWhatTheyRead() {
    Window w;
    // Typed into a memo, a character the code page cannot hold shows as the '?' it reads as.
    w.Memo1->setFocus();
    quillmar::testing::typeText(w.Memo1, QStringLiteral("a✓b"));
    QCOMPARE(w.Memo1->Text(), "a?b");
    QCOMPARE(TMemoTestSeam(*w.Memo1).ShownText(), QStringLiteral("a?b"));

    // Set into the keyword field, likewise; and a line break is held as the
    // two codes the field shows for it.
    w.Edit1->SetText("ab\r\ncd?");
    QCOMPARE(w.Edit1->text(), QStringLiteral("ab\u240D\u240Acd?"));
    QCOMPARE(w.Edit1->Text(), "ab\r\ncd?");
  }

  // However the user brings text into the keyword field, it is filtered as
  // typing it would be: the other side types the keyword.
  void keywordFilterSeesEveryWayIn_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("brought");
    QTest::addColumn<QString>("kept");
    for (const char* way : {"Ctrl+V", "Shift+Insert", "menu", "drop", "input method"}) {
      QTest::addRow("%s, small letters", way) << way << "geheim"
                                              << "GEHEIM";
      QTest::addRow("%s, spaces, dashes, umlauts", way) << way << "ab cd-ä"
                                                        << "ABCD";
      QTest::addRow("%s, lines and a character beyond the code page", way) << way << "k1\r\nz\n😀"
                                                                           << "K1Z";
    }
  }

  void keywordFilterSeesEveryWayIn() {
    QFETCH(QString, way);
    QFETCH(QString, brought);
    QFETCH(QString, kept);
    Window w;
    QTest::keyClicks(w.Edit1, "X");
    QApplication::clipboard()->setText(brought);
    if (way == "Ctrl+V") {
      QTest::keyClick(w.Edit1, Qt::Key_V, Qt::ControlModifier);
    } else if (way == "Shift+Insert") {
      QTest::keyClick(w.Edit1, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == "menu") {
      // The entry of the menu as it opens on a right click, clicked.
      QContextMenuEvent open(QContextMenuEvent::Mouse, w.Edit1->rect().center(),
                             w.Edit1->mapToGlobal(w.Edit1->rect().center()));
      QApplication::sendEvent(w.Edit1, &open);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      const QList<QAction*> entries = menu->actions();
      const auto paste = std::find_if(entries.begin(), entries.end(), [](QAction* entry) {
        return entry->text().startsWith(QLineEdit::tr("&Paste"));
      });
      QVERIFY(paste != entries.end() && (*paste)->isEnabled());
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*paste).center());
    } else if (way == "drop") {
      QMimeData dragged;
      dragged.setText(brought);
      const QPoint at(w.Edit1->width() - 2, w.Edit1->height() / 2);
      QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w.Edit1, &enter);
      QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w.Edit1, &drop);
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(brought);
      QApplication::sendEvent(w.Edit1, &commit);
    }
    QCOMPARE(w.Edit1->text(), "X" + kept);
    QCOMPARE(w.Edit1->Text(), ("X" + kept).toStdString());
  }

  void keywordRefusesADropWithNothingToKeep() {
    Window w;
    QTest::keyClicks(w.Edit1, "AB");
    QMimeData dragged;
    dragged.setText(QStringLiteral("- ä -"));
    QDragEnterEvent enter({2, 2}, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Edit1, &enter);
    QDropEvent drop({2, 2}, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Edit1, &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(w.Edit1->text(), QStringLiteral("AB"));
  }

  void keywordHasNoLengthLimit() {
    Window w;
    const std::string keyword(70001, 'K');
    w.Edit1->SetText(keyword);
    QCOMPARE(w.Edit1->Text().size(), keyword.size());
    w.Memo1->Lines().Add(std::string(70000, 'a'));
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    // A+K = L, and nothing after it.
    QCOMPARE(w.Memo2->Text(), std::string(70000, 'L'));
  }

  void keywordFilterSeesInputMethodCommits() {
    Window w;
    w.Edit1->setFocus();
    // A dead key shows its accent, then commits the composed character.
    QInputMethodEvent preedit(QStringLiteral("´"), {});
    QApplication::sendEvent(w.Edit1, &preedit);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(w.Edit1, &composed);
    QCOMPARE(w.Edit1->text(), QString());
    QInputMethodEvent letters;
    letters.setCommitString(QStringLiteral("q ü7"));
    QApplication::sendEvent(w.Edit1, &letters);
    QCOMPARE(w.Edit1->text(), QStringLiteral("Q7"));
  }

  void keywordChangeIsRaisedOnlyForRealChanges() {
    Window w;
    QSignalSpy changes(w.Edit1, &quillmar::forms::TEdit::OnChange);
    w.Edit1->SetText("");
    QCOMPARE(changes.count(), 0);
    w.Edit1->SetText("AB");
    QCOMPARE(changes.count(), 1);
    w.Edit1->SetText("AB");
    QCOMPARE(changes.count(), 1);
  }

  void memoHoldsCrLfLineBreaksAndAddsLines() {
    Window w;
    QTest::keyClicks(w.Memo1, "AB");
    QTest::keyClick(w.Memo1, Qt::Key_Return);
    QTest::keyClicks(w.Memo1, "CD");
    QCOMPARE(w.Memo1->Text(), "AB\r\nCD");
    w.Memo1->Lines().Add("EF");
    QCOMPARE(w.Memo1->Text(), "AB\r\nCD\r\nEF");
    w.Memo1->Lines().Add("GH");
    QCOMPARE(w.Memo1->Text(), "AB\r\nCD\r\nEF\r\nGH");
    // A line added after a text that ends in a break follows an empty line,
    // as in Qt's text field.
    w.Memo1->Lines().Clear();
    w.Memo1->Lines().Add("AB\r\n");
    w.Memo1->Lines().Add("CD");
    QCOMPARE(w.Memo1->Text(), "AB\r\n\r\nCD");
  }

  void everyCodeSurvivesMemoAndClipboard() {
    Window w;
    const std::string all = allCodes() + std::string("\r\r\n\n\r", 5) + allCodes();
    w.Memo2->Lines().Add(all);
    QCOMPARE(w.Memo2->Text(), all);

    w.Memo2->SelectAll();
    w.Memo2->CopyToClipboard();
    w.Memo1->setFocus();
    QTest::keyClick(w.Memo1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.Memo1->Text(), all);
  }

  void pastedTextReadsAsTheMemoShowsIt() {
    Window w;
    QApplication::clipboard()->setText(QStringLiteral("Grüße\r\nan ✓ alle\rund\n€"));
    w.Memo1->setFocus();
    w.Memo1->PasteFromClipboard();
    QCOMPARE(w.Memo1->Text(),
             "Gr\xfc\xdf"
             "e\r\nan ? alle\r\nund\r\n\x80");
    QCOMPARE(TMemoTestSeam(*w.Memo1).ShownText(), QStringLiteral("Grüße\nan ? alle\nund\n€"));
  }

  void copiedCiphertextDeciphersAfterPasting() {
    // A line break under this keyword yields control codes; were one lost
    // or changed, the rest of the text would decipher wrong.
    Window w;
    QTest::keyClicks(w.Edit1, "ZQ9");
    const QString text = QStringLiteral("Erste Zeile\nzweite Zeile\n\nENDE");
    for (const QChar c : text) {
      if (c == u'\n') {
        QTest::keyClick(w.Memo1, Qt::Key_Return);
      } else {
        QTest::keyClicks(w.Memo1, QString(c));
      }
    }
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    const std::string& cipher = *quillmar::ResultText;
    QVERIFY(std::any_of(cipher.begin(), cipher.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 32; }));

    QTest::mouseClick(w.BitBtn4, Qt::LeftButton);
    w.Memo2->SelectAll();
    w.Memo2->CopyToClipboard();
    w.Memo1->PasteFromClipboard();
    perform(w, QStringLiteral("mode:1"));
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    // Letters come back in capitals, a space as ':', CR as ' and LF as '$',
    // and nothing after the text: the output held the result alone.
    QCOMPARE(w.Memo2->Text(), "ERSTE:ZEILE'$ZWEITE:ZEILE'$'$ENDE");
  }
};

QTEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
