#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "Contrast.h"
#include "TMemoTestSeam.h"
#include "WindowFixture.h"

using quillmar::memo::TMemo;
using quillmar::memo::TMemoTestSeam;
using quillmar::testing::contrast;
using quillmar::testing::Window;

namespace {

// Steps as a user types them: "t:text" types text, anything else names a
// key with its modifiers ("Ctrl+Left").
void perform(TMemo* memo, const QStringList& steps) {
  for (const QString& step : steps) {
    if (step.startsWith(QLatin1String("t:"))) {
      quillmar::testing::typeText(memo, step.mid(2));
      continue;
    }
    const QKeyCombination key = QKeySequence::fromString(step)[0];
    QTest::keyClick(memo, key.key(), key.keyboardModifiers());
  }
}

QRect cursorRect(TMemo* memo) { return memo->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }

// The middle of the character at `column` of the first line, found from
// where the cursor stands at either end of "Hallo Welt".
QPoint characterCentre(TMemo* memo, int column) {
  QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
  const QRect start = cursorRect(memo);
  QTest::keyClick(memo, Qt::Key_End);
  const double width = (cursorRect(memo).x() - start.x()) / 10.0;
  return {start.x() + static_cast<int>(width * (column + 0.5)), start.center().y()};
}

// How a character cell is drawn: its picture, the colour most of it has,
// and the most contrast any of its pixels has against that colour.
struct Cell {
  QImage image;
  QColor background;
  double ink = 1;
};

Cell cellAt(TMemo* memo, QRect place) {
  Cell cell;
  cell.image = memo->grab().toImage().copy(place).convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < cell.image.height(); ++y) {
    for (int x = 0; x < cell.image.width(); ++x) ++counts[cell.image.pixel(x, y)];
  }
  cell.background =
      QColor(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto a, auto b) {
               return a.second < b.second;
             })->first);
  for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it)
    cell.ink = std::max(cell.ink, contrast(QColor(*it), cell.background));
  return cell;
}

}  // namespace

class MemoTest : public QObject {
  Q_OBJECT

 private slots:
  // What the memo's text holds after keys, where it is not Qt's: a line
  // break is CR LF, and goes as one; the characters are Windows-1252 codes.
  // How keys move, select and undo, memo_oracle_test takes from Qt itself.
  void keyboardEditing_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("codes");
    const auto row = [](const char* name, const QStringList& steps, const QByteArray& codes) {
      QTest::newRow(name) << steps << codes;
    };
    row("Enter breaks the line", {"t:ab", "Return", "t:cd"}, "ab\r\ncd");
    row("Backspace takes a whole line break", {"t:ab", "Return", "Backspace", "t:c"}, "abc");
    row("arrows step over a line break as one",
        {"t:ab", "Return", "t:cd", "Left", "Left", "Left", "t:|"}, "ab|\r\ncd");
    row("Delete at a line's end joins the lines", {"t:ab", "Return", "t:cd", "Up", "Delete"},
        "abcd");
    row("a selection over a line break", {"t:ab", "Return", "Shift+Left", "t:X"}, "abX");
    row("characters of the code page", {"t:Grüße €"},
        "Gr\xfc\xdf"
        "e \x80");
  }

  void keyboardEditing() {
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, codes);
    Window w;
    w.Memo1->setFocus();
    perform(w.Memo1, steps);
    QCOMPARE(QByteArray::fromStdString(w.Memo1->Text()), codes);
  }

  void everyCodeDrawsVisiblyAndApartFromTheOthers() {
    Window w;
    TMemo* memo = w.Memo2;  // without the focus, so that no cursor is drawn
    QHash<QByteArray, int> pictures;
    for (int code = 0; code < 256; ++code) {
      const QString what = QStringLiteral("code %1").arg(code);
      memo->Lines().Clear();
      memo->Lines().Add(std::string(1, static_cast<char>(code)));
      QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
      const QRect before = cursorRect(memo);
      QTest::keyClick(memo, Qt::Key_Right);
      const int advance = cursorRect(memo).x() - before.x();
      QVERIFY2(advance > 0, qPrintable(what + " takes no room"));
      const QRect place(before.x(), before.y(), advance, before.height());

      const Cell plain = cellAt(memo, place);
      const QByteArray picture(reinterpret_cast<const char*>(plain.image.constBits()),
                               plain.image.sizeInBytes());
      QVERIFY2(!pictures.contains(picture),
               qPrintable(what + " looks like code " + QString::number(pictures.value(picture))));
      pictures.insert(picture, code);
      memo->SelectAll();
      const Cell selected = cellAt(memo, place);
      if (code == ' ') {
        QCOMPARE(plain.ink, 1.0);  // the one code that shows as blank space
        continue;
      }
      QVERIFY2(plain.ink >= 4.5, qPrintable(what + ": contrast " + QString::number(plain.ink)));
      // The codes without a visible character of their own stay as clear on
      // the selection; the others are as clear as the palette makes selected text.
      const bool standIn = code < 0x20 || code == 0x7F || code == 0x81 || code == 0x8D ||
                           code == 0x8F || code == 0x90 || code == 0x9D || code == 0xA0 ||
                           code == 0xAD;
      if (standIn) {
        QVERIFY2(selected.ink >= 4.5,
                 qPrintable(what + " selected: contrast " + QString::number(selected.ink)));
      }
    }
  }

  void wrappedLinesAreLinesForTheCursor() {
    Window w;
    const std::string word(85, 'W');
    w.Memo1->Lines().Add(word);
    const std::size_t width = TMemoTestSeam(*w.Memo1).LineCodes(0).size();
    w.Memo1->setFocus();
    perform(w.Memo1, {"Ctrl+Home", "Down", "t:|"});
    QCOMPARE(w.Memo1->Text().find('|'), width);
    // End leaves the cursor at the end of the upper line, not at the start of the next.
    perform(w.Memo1, {"Backspace", "Ctrl+Home"});
    const QRect start = cursorRect(w.Memo1);
    perform(w.Memo1, {"End"});
    QCOMPARE(cursorRect(w.Memo1).y(), start.y());
    QVERIFY(cursorRect(w.Memo1).x() > start.x() + 100);
    perform(w.Memo1, {"t:|"});
    QCOMPARE(w.Memo1->Text().find('|'), width);
  }

  void theMouseSetsTheCursorAndSelects() {
    Window w;
    w.Memo1->setFocus();
    QTest::keyClicks(w.Memo1, "Hallo Welt");
    QTest::mouseClick(w.Memo1, Qt::LeftButton, {}, characterCentre(w.Memo1, 6) - QPoint(2, 0));
    QTest::keyClicks(w.Memo1, "|");
    QCOMPARE(w.Memo1->Text(), "Hallo |Welt");
    QTest::keyClick(w.Memo1, Qt::Key_Backspace);

    QTest::mouseDClick(w.Memo1, Qt::LeftButton, {}, characterCentre(w.Memo1, 8));
    QTest::keyClicks(w.Memo1, "X");
    QCOMPARE(w.Memo1->Text(), "Hallo X");

    QTest::keyClicks(w.Memo1, "elt");
    const QPoint from = characterCentre(w.Memo1, 0) - QPoint(4, 0);
    const QPoint to = characterCentre(w.Memo1, 5) - QPoint(3, 0);
    QTest::mousePress(w.Memo1, Qt::LeftButton, {}, from);
    QTest::mouseMove(w.Memo1, to);
    QTest::mouseRelease(w.Memo1, Qt::LeftButton, {}, to);
    QTest::keyClicks(w.Memo1, "Y");
    QCOMPARE(w.Memo1->Text(), "Y Xelt");
  }

  void theViewFollowsTheCursorAndTheWheel() {
    Window w;
    for (int i = 0; i < 100; ++i)
      w.Memo1->Lines().Add(QStringLiteral("L%1").arg(i, 3, 10, QChar('0')).toStdString());
    w.Memo1->setFocus();
    QTest::keyClick(w.Memo1, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(w.Memo1->contentsRect().contains(cursorRect(w.Memo1)));
    QTest::keyClick(w.Memo1, Qt::Key_Home, Qt::ControlModifier);

    // One notch down scrolls three lines; a click at the top then lands on the fourth.
    const QPoint topLeft = cursorRect(w.Memo1).center();
    QWheelEvent wheel(topLeft, w.Memo1->mapToGlobal(topLeft), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.Memo1, &wheel);
    QTest::mouseClick(w.Memo1, Qt::LeftButton, {}, topLeft);
    QTest::keyClicks(w.Memo1, "|");
    QCOMPARE(TMemoTestSeam(*w.Memo1).LineCodes(3), "|L003");
  }

  // After the memo grows or its font shrinks, scrolled to the end, the text
  // still fills the view down to its last line, as Qt's text field keeps it.
  void theViewStaysFullAfterAChangeOfSizeOrFont_data() {
    QTest::addColumn<QSize>("grownBy");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("a taller memo") << QSize(0, 400) << 0;
    QTest::newRow("a smaller font") << QSize(0, 0) << 6;
    QTest::newRow("both") << QSize(100, 400) << 8;
  }
  void theViewStaysFullAfterAChangeOfSizeOrFont() {
    QFETCH(QSize, grownBy);
    QFETCH(int, pixelSize);
    QWidget window;
    auto* memo = new TMemo(&window);
    memo->resize(300, 200);
    window.resize(500, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 200; ++i)
      memo->Lines().Add(QStringLiteral("Zeile %1").arg(i).toStdString());
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    memo->resize(memo->size() + grownBy);
    if (pixelSize > 0) {
      QFont small = memo->font();
      small.setPixelSize(pixelSize);
      memo->setFont(small);
    }
    const QRect last = cursorRect(memo);
    QVERIFY2(memo->contentsRect().contains(last), "the last line is out of view");
    QVERIFY2(last.bottom() > memo->contentsRect().bottom() - 2 * last.height(),
             "the view ends before its bottom");
  }

  // Qt's text field opens its menu without waiting for it and lets it go
  // when it closes; the memo does too, so that the memo can go away while
  // its menu is open.
  void theContextMenuOpensWithoutWaitingAndGoesWithTheMemo() {
    QWidget window;
    QPointer<TMemo> memo = new TMemo(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Were the menu to wait, this closes it so that the test goes on.
    QTimer::singleShot(0, [] {
      if (QWidget* open = QApplication::activePopupWidget()) open->close();
    });
    const QPoint centre = memo->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, memo->mapToGlobal(centre));
    QApplication::sendEvent(memo, &event);
    const QPointer<QWidget> menu = QApplication::activePopupWidget();
    QVERIFY2(menu, "the menu waited until it closed");
    delete memo;
    QCoreApplication::processEvents();
    QTRY_VERIFY(!menu);
    QVERIFY(!QApplication::activePopupWidget());

    // Closed, a menu goes by itself.
    QPointer<TMemo> second = new TMemo(&window);
    second->show();
    QApplication::sendEvent(second, &event);
    const QPointer<QWidget> secondMenu = QApplication::activePopupWidget();
    QVERIFY(secondMenu);
    secondMenu->close();
    QTRY_VERIFY(!secondMenu);
  }

  // Each entry clicked in the menu as it opens does its command, and the
  // menu goes without taking the program with it: an entry whose command
  // waits on the event loop must not have its menu deleted under it.
  void eachEntryOfTheOpenMenuDoesItsCommand_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Paste") << "&Paste"
                           << "abcPASTED";
    QTest::newRow("Cut") << "Cu&t"
                         << "";
    QTest::newRow("Delete") << "Delete"
                            << "";
    QTest::newRow("Undo") << "&Undo"
                          << "";
    QTest::newRow("Copy") << "&Copy"
                          << "abc";
    QTest::newRow("Select All") << "Select All"
                                << "abc";
  }

  void eachEntryOfTheOpenMenuDoesItsCommand() {
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    Window w;
    w.Memo1->setFocus();
    QTest::keyClicks(w.Memo1, "abc");
    if (entry != "&Paste") QTest::keyClick(w.Memo1, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("PASTED"));
    const QPoint centre = w.Memo1->rect().center();
    QContextMenuEvent open(QContextMenuEvent::Mouse, centre, w.Memo1->mapToGlobal(centre));
    QApplication::sendEvent(w.Memo1, &open);
    const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text().section(u'\t', 0, 0) == entry) chosen = action;
    }
    QVERIFY(chosen && chosen->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    QTRY_VERIFY(!menu);
    QCOMPARE(QString::fromStdString(w.Memo1->Text()), expected);
    if (entry == "&Copy" || entry == "Cu&t")
      QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));
  }

  void aPartOfTheTextCopiesExactly() {
    Window w;
    w.Memo1->setFocus();
    perform(w.Memo1, {"t:ab", "Return", "t:cd", "Ctrl+Home", "Right", "Shift+Right", "Shift+Right",
                      "Ctrl+C", "Ctrl+End", "Ctrl+V"});
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("b\n"));
    QCOMPARE(w.Memo1->Text(), "ab\r\ncdb\r\n");
  }

  void anInputMethodCommitsCodes() {
    Window w;
    w.Memo1->setFocus();
    QInputMethodEvent preedit(QStringLiteral("^"), {});
    QApplication::sendEvent(w.Memo1, &preedit);
    QCOMPARE(w.Memo1->Text(), "");
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("ê✓"));
    QApplication::sendEvent(w.Memo1, &commit);
    QCOMPARE(w.Memo1->Text(), "\xea?");
    QCOMPARE(TMemoTestSeam(*w.Memo1).ShownText(), QStringLiteral("ê?"));  // shown as it reads
    QCOMPARE(w.Memo1->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("ê?"));
    QCOMPARE(w.Memo1->inputMethodQuery(Qt::ImCursorPosition).toInt(), 2);
  }

  void theCursorAndSelectionAreOpenToCallers_data() {
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QByteArray>("replaced");
    const auto row = [](const char* name, int anchor, int cursor, const QByteArray& replaced) {
      QTest::newRow(name) << anchor << cursor << replaced;
    };
    // "ab\r\ncd": the line break is one step for the cursor, codes 2 and 3.
    row("forward", 1, 4, "aXcd");
    row("backward", 4, 1, "aXcd");
    row("nothing selected", 2, 2, "abX\r\ncd");
    row("between CR and LF counts as after the pair", 3, 5, "ab\r\nXd");
    row("the whole text", 0, 6, "X");
  }

  void theCursorAndSelectionAreOpenToCallers() {
    QFETCH(int, anchor);
    QFETCH(int, cursor);
    QFETCH(QByteArray, replaced);
    Window w;
    w.Memo1->setFocus();
    perform(w.Memo1, {"t:ab", "Return", "t:cd"});
    const auto pos = [](int at) { return static_cast<std::size_t>(at); };
    const auto snapped = [&](int at) { return pos(at == 3 ? 4 : at); };
    w.Memo1->SetSelection(pos(anchor), {pos(cursor)});
    QCOMPARE(w.Memo1->CursorPosition(), snapped(cursor));
    const quillmar::memo::Span selection = w.Memo1->Selection();
    QCOMPARE(selection.start, std::min(snapped(anchor), snapped(cursor)));
    QCOMPARE(selection.end, std::max(snapped(anchor), snapped(cursor)));
    // Typing after the replacement lands after the new codes, and one undo
    // takes the replacement back as a whole.
    w.Memo1->Replace(selection, "X");
    QCOMPARE(QByteArray::fromStdString(w.Memo1->Text()), replaced);
    QCOMPARE(w.Memo1->CursorPosition(), selection.start + 1);
    perform(w.Memo1, {"Ctrl+Z"});
    QCOMPARE(w.Memo1->Text(), "ab\r\ncd");
    w.Memo1->SetCursorPosition(1);
    QVERIFY(w.Memo1->Selection().Empty());
    perform(w.Memo1, {"t:|"});
    QCOMPARE(w.Memo1->Text(), "a|b\r\ncd");
  }

  void aCharactersRectangleAndTheHitTestAgree() {
    Window w;
    w.Memo1->setFocus();
    perform(w.Memo1, {"t:Hallo Welt"});
    // The rectangles stand side by side from where the cursor stands at the
    // start to where it stands at the end, as the keys place it.
    const int start = characterCentre(w.Memo1, 0).x() - w.Memo1->CharacterRect(0).width() / 2;
    QTest::keyClick(w.Memo1, Qt::Key_Home);
    QCOMPARE(w.Memo1->CharacterRect(0).left(), cursorRect(w.Memo1).left());
    int right = start;
    for (std::size_t at = 0; at < 10; ++at) {
      const QRect rect = w.Memo1->CharacterRect(at);
      QVERIFY(rect.width() > 2);
      QVERIFY(std::abs(rect.left() - right) <= 1);  // advances are in fractions of a pixel
      right = rect.right() + 1;
      const quillmar::memo::Caret hit =
          w.Memo1->CaretAt(QPoint(rect.left() + 1, rect.center().y()));
      QCOMPARE(hit.pos, at);
      QVERIFY(!hit.atLineEnd);
    }
    QTest::keyClick(w.Memo1, Qt::Key_End);
    QVERIFY(std::abs(cursorRect(w.Memo1).left() - right) <= 1);
    QCOMPARE(w.Memo1->VisualLineAt(4), (quillmar::memo::Span{0, 10}));
  }

  void theContextMenuOffersTheCommands() {
    Window w;
    w.Memo1->setFocus();
    QTest::keyClicks(w.Memo1, "abc");
    QTest::keyClick(w.Memo1, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->clear();
    std::unique_ptr<QMenu> menu(w.Memo1->CreateStandardContextMenu());
    QStringList enabled;
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator() && action->isEnabled())
        enabled.append(action->text().section(u'\t', 0, 0));
    }
    QCOMPARE(enabled, (QStringList{"&Undo", "Cu&t", "&Copy", "Delete", "Select All"}));
  }
};

QTEST_MAIN(MemoTest)
#include "memo_test.moc"
