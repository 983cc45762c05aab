// The memo against Qt's QPlainTextEdit: the same events to both, and Qt's
// results as the expected values. Differences we keep on purpose stand in
// docs/memo-differences.md, and a row that shows one names it.

#include <QCursor>
#include <QScopeGuard>
#include <QTest>

#include "MemoOracle.h"

using quillmar::testing::compareWithQt;
using quillmar::testing::MemoOracle;
using quillmar::testing::MemoState;
using quillmar::testing::MemoSubject;
using quillmar::testing::PlainSubject;
using quillmar::testing::Subject;

namespace {

// Three paragraphs; the second wraps, the third has no line break after it.
const QString kText = QStringLiteral(
    "Hallo Welt, hier\nspricht die zweite Zeile mit vielen Wörtern, die umbrechen\nEnde");

// Where a step starts: the steps that take the cursor there from the text's start.
struct Start {
  const char* name;
  QStringList steps;
};
const QList<Start>& starts() {
  static const QList<Start> list = {
      {"in a word", {"Down", "Right", "Right", "Right"}},
      {"on a selection", {"Right", "Right", "Shift+Right", "Shift+Right", "Shift+Right"}},
      {"on a backward selection", {"Down", "End", "Shift+Left", "Shift+Left", "Shift+Ctrl+Left"}},
      {"at a line's start", {"Down"}},
      {"at a line's end", {"End"}},
      {"at a wrapped line's end", {"Down", "End"}},
      {"on the first line", {"Right"}},
      {"on the last line", {"Ctrl+End", "Left"}},
      {"at the text's end", {"Ctrl+End"}},
  };
  return list;
}

// Every standard key that moves, selects, edits, uses the clipboard or undoes.
const QList<std::pair<const char*, QKeySequence::StandardKey>>& editingKeys() {
  using K = QKeySequence;
  static const QList<std::pair<const char*, K::StandardKey>> keys = {
      {"MoveToNextChar", K::MoveToNextChar},
      {"MoveToPreviousChar", K::MoveToPreviousChar},
      {"MoveToNextWord", K::MoveToNextWord},
      {"MoveToPreviousWord", K::MoveToPreviousWord},
      {"MoveToNextLine", K::MoveToNextLine},
      {"MoveToPreviousLine", K::MoveToPreviousLine},
      {"MoveToNextPage", K::MoveToNextPage},
      {"MoveToPreviousPage", K::MoveToPreviousPage},
      {"MoveToStartOfLine", K::MoveToStartOfLine},
      {"MoveToEndOfLine", K::MoveToEndOfLine},
      {"MoveToStartOfBlock", K::MoveToStartOfBlock},
      {"MoveToEndOfBlock", K::MoveToEndOfBlock},
      {"MoveToStartOfDocument", K::MoveToStartOfDocument},
      {"MoveToEndOfDocument", K::MoveToEndOfDocument},
      {"SelectNextChar", K::SelectNextChar},
      {"SelectPreviousChar", K::SelectPreviousChar},
      {"SelectNextWord", K::SelectNextWord},
      {"SelectPreviousWord", K::SelectPreviousWord},
      {"SelectNextLine", K::SelectNextLine},
      {"SelectPreviousLine", K::SelectPreviousLine},
      {"SelectNextPage", K::SelectNextPage},
      {"SelectPreviousPage", K::SelectPreviousPage},
      {"SelectStartOfLine", K::SelectStartOfLine},
      {"SelectEndOfLine", K::SelectEndOfLine},
      {"SelectStartOfBlock", K::SelectStartOfBlock},
      {"SelectEndOfBlock", K::SelectEndOfBlock},
      {"SelectStartOfDocument", K::SelectStartOfDocument},
      {"SelectEndOfDocument", K::SelectEndOfDocument},
      {"SelectAll", K::SelectAll},
      {"Deselect", K::Deselect},
      {"Delete", K::Delete},
      {"Backspace", K::Backspace},
      {"DeleteStartOfWord", K::DeleteStartOfWord},
      {"DeleteEndOfWord", K::DeleteEndOfWord},
      {"DeleteEndOfLine", K::DeleteEndOfLine},
      {"DeleteCompleteLine", K::DeleteCompleteLine},
      {"InsertParagraphSeparator", K::InsertParagraphSeparator},
      {"InsertLineSeparator", K::InsertLineSeparator},
      {"Cut", K::Cut},
      {"Copy", K::Copy},
      {"Paste", K::Paste},
      {"Undo", K::Undo},
      {"Redo", K::Redo},
  };
  return keys;
}

// After the steps `before` on `text`, presses on the character at offset
// `at`, holds the pointer `beyond` pixels under the view (above it where
// negative) for `ms` milliseconds of the widget's own clock (passTime),
// and releases there.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): an offset, pixels, then a time
MemoState holdOutside(Subject& subject, const QString& text, const QStringList& before, int at,
                      int beyond, int ms) {
  MemoOracle::run(subject, text, before);
  QWidget* target = subject.mouseTarget();
  const QRect pressed = subject.characterRect(at);
  const QPoint press(pressed.left() + pressed.width() / 4, pressed.center().y());
  const QPoint out(target->width() / 2, beyond > 0 ? target->height() + beyond : beyond);
  QTest::mousePress(target, Qt::LeftButton, {}, press);
  QTest::mouseMove(target, QPoint(press.x(), beyond > 0 ? target->height() - 2 : 1));
  QCursor::setPos(target->mapToGlobal(out));  // where Qt's scrolling looks for the pointer
  QTest::mouseMove(target, out);
  quillmar::testing::passTime(subject.widget(), ms);
  QTest::mouseRelease(target, Qt::LeftButton, {}, out);
  QCoreApplication::processEvents();
  return subject.state();
}

// Lines "Zeile 1" to "Zeile `count`", without a line break after the last.
QString manyLines(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) lines << QStringLiteral("Zeile %1").arg(i);
  return lines.join(u'\n');
}

}  // namespace

class MemoOracleTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MemoOracle> oracle_;

 private slots:
  void initTestCase() { oracle_ = std::make_unique<MemoOracle>(); }

  // Each binding the platform gives a standard key, from each start.
  void standardKeys_data() {
    QTest::addColumn<QStringList>("steps");
    for (const auto& [name, key] : editingKeys()) {
      for (const QKeySequence& binding : QKeySequence::keyBindings(key)) {
        const QString keys = binding.toString(QKeySequence::PortableText);
        for (const Start& start : starts()) {
          QTest::addRow("%s %s %s", name, qPrintable(keys), start.name)
              << (QStringList(start.steps) << keys << QStringLiteral("t:x"));
        }
      }
    }
  }
  // A key that carries a character, with modifiers held: typed or not, as
  // Qt decides.
  void typedKeys_data() {
    QTest::addColumn<QStringList>("steps");
    const auto row = [](const char* name, const QString& key) {
      QTest::newRow(name) << QStringList{"Down", "Right", key, "t:x"};
    };
    row("AltGr as Ctrl+Alt", "typed:@@Ctrl+Alt");
    row("AltGr as Ctrl+Alt, a currency sign", QStringLiteral("typed:\u20AC@Ctrl+Alt"));
    row("AltGr as Ctrl+Alt+Shift", "typed:{@Ctrl+Alt+Shift");
    row("Alt", QStringLiteral("typed:\u00E4@Alt"));
    row("Meta", "typed:q@Meta");
    row("Ctrl", "typed:q@Ctrl");
    row("Ctrl+Shift", "typed:Q@Ctrl+Shift");
    row("a control code", "typed:\x01");
  }
  void typedKeys() {
    QFETCH(QStringList, steps);
    compareWithQt(*oracle_, kText, steps);
  }

  void standardKeys() {
    QFETCH(QStringList, steps);
    compareWithQt(*oracle_, kText, steps);
  }

  // What one undo takes back.
  void undoSteps_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("difference");
    const auto row = [](const char* name, const QStringList& steps,
                        const QString& difference = {}) {
      QTest::newRow(name) << steps << difference;
    };
    row("typing", {"Ctrl+End", "t:abc def", "Ctrl+Z", "Ctrl+Z"});
    row("a run of Backspace",
        {"Ctrl+End", "Backspace", "Backspace", "Backspace", "Backspace", "Ctrl+Z"});
    row("a run of Delete", {"Delete", "Delete", "Delete", "Delete", "Ctrl+Z"});
    row("Backspace after typing",
        {"Ctrl+End", "t:xy", "Backspace", "Backspace", "Backspace", "Ctrl+Z", "Ctrl+Z"});
    row("typing after Backspace",
        {"Ctrl+End", "Backspace", "Backspace", "t:xy", "Ctrl+Z", "Ctrl+Z"});
    row("Delete then Backspace",
        {"Down", "Right", "Delete", "Delete", "Backspace", "Backspace", "Ctrl+Z", "Ctrl+Z"});
    row("a move ends a run", {"t:ab", "Left", "t:c", "Ctrl+Z", "Ctrl+Z"});
    row("Enter within typing", {"Ctrl+End", "t:ab", "Return", "t:cd", "Ctrl+Z", "Ctrl+Z"});
    row("typing over a selection", {"Shift+Right", "Shift+Right", "t:xyz", "Ctrl+Z", "Ctrl+Z"});
    row("redo", {"t:ab", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Z", "Ctrl+Y"});
    row("undo to the start", {"t:ab", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z"});
    row("paste and cut", {"Shift+End", "Ctrl+X", "Ctrl+V", "Ctrl+V", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z"},
        "undo-paste-at-start");
    row("paste and cut within a line",
        {"Right", "Shift+End", "Ctrl+X", "Ctrl+V", "Ctrl+V", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z"});
    row("a long sentence",
        {"Ctrl+End", "t: und noch ein langer Satz mit vielen Wörtern.", "Ctrl+Z", "Ctrl+Z"});
    row("sentences with Enter", {"Ctrl+End", "Return", "t:Erste Zeile.", "Return",
                                 "t:Zweite Zeile.", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z"});
    row("Backspace across a line break", {"Down", "Right", "Right", "Backspace", "Backspace",
                                          "Backspace", "Backspace", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z"});
    row("Delete across a line break",
        {"End", "Left", "Delete", "Delete", "Delete", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z"});
    row("Backspace over typed and older text",
        {"Ctrl+End", "t:xy", "Left", "Right", "Backspace", "Backspace", "Backspace", "Backspace",
         "Ctrl+Z", "Ctrl+Z"});
    row("typing after a paste", {"Ctrl+End", "Ctrl+V", "t:xy", "Ctrl+Z", "Ctrl+Z"});
    row("a paste after typing", {"Ctrl+End", "t:xy", "Ctrl+V", "Ctrl+Z", "Ctrl+Z"});
    row("two pastes", {"Ctrl+End", "Ctrl+V", "Ctrl+V", "Ctrl+Z", "Ctrl+Z"});
    row("typing after Backspace within it",
        {"Ctrl+End", "t:abc", "Backspace", "t:d", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z"});
    row("a run of Delete broken by a move",
        {"Delete", "Delete", "Right", "Delete", "Ctrl+Z", "Ctrl+Z"});
    row("a run of word deletes",
        {"Ctrl+End", "Ctrl+Backspace", "Ctrl+Backspace", "Ctrl+Z", "Ctrl+Z"});
    row("a run of Backspace after a click elsewhere",
        {"Ctrl+End", "Backspace", "Backspace", "click:3", "Backspace", "Backspace", "Ctrl+Z",
         "Ctrl+Z"});
    row("all undone and all redone", {"Ctrl+End", "t:ab", "Backspace", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z",
                                      "Ctrl+Y", "Ctrl+Y", "Ctrl+Y"});
    row("typing after an undo drops the redo",
        {"Ctrl+End", "t:ab", "Ctrl+Z", "t:c", "Ctrl+Y", "Ctrl+Z"});
    row("typing into old text, then Backspace past it",
        {"Down", "Right", "Right", "t:ab", "Backspace", "Backspace", "Backspace", "Backspace",
         "Ctrl+Z", "Ctrl+Z"});
    row("typing after a drop that moved text forward",
        {"drag:0-5", "dnd:2-8", "t:xy", "Ctrl+Z", "Ctrl+Z"});
    row("typing after a drop that moved text backward",
        {"dbl:20", "dnd:20-3", "t:xy", "Ctrl+Z", "Ctrl+Z"});
    row("typing after a drop that copied text",
        {"drag:0-5", "dnd:2-8@Ctrl", "t:xy", "Ctrl+Z", "Ctrl+Z"});
    row("typing after a drop onto the selection",
        {"drag:0-5", "dnd:2-4", "t:xy", "Ctrl+Z", "Ctrl+Z"});
  }
  void undoSteps() {
    QFETCH(QStringList, steps);
    QFETCH(QString, difference);
    compareWithQt(*oracle_, kText, steps, difference);
  }

  // The mouse, at chosen characters: left and right half, past a line's
  // end, in blanks.
  void mouse_data() {
    QTest::addColumn<QStringList>("steps");
    const auto row = [](const char* name, const QStringList& steps) {
      QTest::newRow(name) << steps;
    };
    // "Hallo Welt, hier" is 0-16; "spricht" starts at 17.
    row("click, left half", {"click:3", "t:x"});
    row("click, right half", {"clickR:3", "t:x"});
    row("click on a blank", {"click:5", "t:x"});
    row("click past a line's end", {"past:0", "t:x"});
    row("click past a wrapped line's end", {"past:1", "t:x"});
    row("click, right half of a wrapped line's last space", {"clickR:45", "t:x"});
    row("click, right half of a wrapped line's last letter", {"clickR:44", "t:x"});
    row("click past the end of a word broken across lines",
        {"t:" + QString(60, u'w'), "past:0", "t:x"});
    row("click, right half of a broken word's last letter on its line",
        {"t:" + QString(60, u'w'), "clickR:33", "t:x"});
    row("click past the last line's end", {"past:2", "t:x"});
    row("Shift+click extends", {"click:2", "click:8@Shift", "t:x"});
    row("double click selects the word", {"dbl:7", "t:x"});
    row("double click, right half of the last letter", {"dblR:9", "t:x"});
    row("double click on a blank", {"dbl:5", "t:x"});
    row("triple click selects the paragraph", {"triple:3", "Delete"});
    row("drag selects", {"drag:1-8", "t:x"});
    row("drag backwards", {"drag:8-1", "t:x"});
    row("Shift+click after a double click", {"dbl:7", "click:20@Shift", "t:x"});
    row("Shift+click after a double click, backwards", {"dbl:20", "click:8@Shift", "t:x"});
    row("Shift+click after a triple click", {"triple:20", "click:3@Shift", "Delete"});
    row("double click, right half of a word's last letter", {"dblR:4", "t:x"});
    row("double click right of a line's last word", {"dblR:15", "t:x"});
    row("double click past a wrapped line's end", {"past:1", "dbl:44", "t:x"});
    row("double click on a line break", {"dbl:16", "t:x"});
    row("double click on a punctuation mark", {"dbl:10", "t:x"});
    row("double click at the text's end", {"Ctrl+End", "dblR:77", "t:x"});
    row("triple click on a wrapped line's second part", {"triple:60", "Delete"});
    row("triple click on the last paragraph", {"triple:76", "Delete"});
    row("double click and drag forwards", {"dbldrag:7-21", "t:x"});
    row("double click and drag backwards", {"dbldrag:20-2", "t:x"});
    row("double click and drag within the word", {"dbldrag:7-8", "t:x"});
    row("double click and drag to the next line", {"dbldrag:13-40", "t:x"});
    row("triple click and drag forwards", {"tripledrag:3-20", "Delete"});
    row("triple click and drag backwards", {"tripledrag:40-3", "Delete"});
    row("middle click pastes the selection", {"drag:1-4", "middle:20"});
    row("middle click with nothing selected", {"middle:20", "t:x"});
    row("a click keeps the selection for the middle button", {"drag:1-4", "click:8", "middle:20"});
    row("drag and drop moves", {"drag:0-5", "dnd:2-8"});
    row("drag and drop with Ctrl copies", {"drag:0-5", "dnd:2-8@Ctrl"});
    row("drag and drop to the next line", {"dbl:7", "dnd:7-30"});
    row("drag and drop is one undo step", {"drag:0-5", "dnd:2-8", "Ctrl+Z", "Ctrl+Z"});
    row("drag and drop backwards", {"dbl:20", "dnd:20-3", "t:x"});
    row("drag and drop into the selection", {"drag:0-5", "dnd:2-4"});
    row("a click into the selection ends it", {"drag:0-5", "click:2", "t:x"});
  }
  void mouse() {
    QFETCH(QStringList, steps);
    compareWithQt(*oracle_, kText, steps);
  }

  // A drag held below the view scrolls it. The selection then ends where
  // the scrolling took it, and X's PRIMARY selection holds all of it; the
  // farther the pointer, the faster the scrolling, as Qt's, on the test's
  // clock.
  void autoScroll() {
    QString many;
    for (int i = 1; i <= 400; ++i) many += QStringLiteral("Zeile %1\n").arg(i);
    MemoSubject memo(oracle_->memo());
    PlainSubject plain(oracle_->plain());
    for (Subject* subject : {static_cast<Subject*>(&plain), static_cast<Subject*>(&memo)}) {
      const char* name = subject == &memo ? "memo" : "Qt";
      QList<int> scrolled;
      for (const int below : {4, 60}) {
        const MemoState state =
            holdOutside(*subject, many, {}, static_cast<int>(many.indexOf(u'\n')) + 1, below, 700);
        const QString selected = state.text.mid(std::min(state.cursor, state.anchor),
                                                std::abs(state.cursor - state.anchor));
        QVERIFY2(selected.startsWith(QStringLiteral("Zeile 2\n")), name);
        if (QGuiApplication::clipboard()->supportsSelection()) QCOMPARE(state.primary, selected);
        scrolled << static_cast<int>(state.text.left(state.topOffset).count(u'\n'));
      }
      QVERIFY2(scrolled[0] > 0, name);
      QVERIFY2(scrolled[1] > 2 * scrolled[0],
               qPrintable(QStringLiteral("%1 scrolled %2 lines near the view, %3 farther away")
                              .arg(QLatin1String(name))
                              .arg(scrolled[0])
                              .arg(scrolled[1])));
    }
  }

  // Where words start and end, for a double click, the word steps and the
  // word deletes: an underscore joins a word, as in names of files and of
  // identifiers; punctuation parts it.
  void words_data() {
    QTest::addColumn<QStringList>("steps");
    const auto row = [](const char* name, const QStringList& steps) {
      QTest::newRow(name) << steps;
    };
    // "foo_bar" is 0-6, "ein.datei-name_2" 8-23, "§12" 25-27, "(a€b)" 29-33,
    // "x__y" 35-38; "zweite_Zeile" starts at 40.
    row("double click on an identifier", {"dbl:1", "t:x"});
    row("double click on an underscore", {"dbl:3", "t:x"});
    row("double click in a file name", {"dbl:20", "t:x"});
    row("double click on a section sign", {"dbl:25", "t:x"});
    row("double click on a currency sign", {"dbl:31", "t:x"});
    row("double click on a bracket", {"dbl:29", "t:x"});
    row("double click on a run of underscores", {"dbl:36", "t:x"});
    row("double click and drag over identifiers", {"dbldrag:1-42", "t:x"});
    QStringList forward;
    QStringList backward{"Ctrl+End"};
    for (int i = 0; i < 14; ++i) {
      forward << QStringLiteral("Ctrl+Right");
      backward << QStringLiteral("Ctrl+Left");
    }
    row("word steps forward", forward);
    row("word steps backward", backward);
    row("selecting by words", {"Ctrl+Shift+Right", "Ctrl+Shift+Right", "Ctrl+Shift+Right", "t:x"});
    row("deleting words backward",
        {"Ctrl+End", "Ctrl+Backspace", "Up", "End", "Ctrl+Backspace", "Ctrl+Backspace"});
    row("deleting words forward", {"Ctrl+Delete", "Ctrl+Delete", "Right", "Ctrl+Delete"});
  }
  void words() {
    QFETCH(QStringList, steps);
    compareWithQt(*oracle_,
                  QStringLiteral("foo_bar ein.datei-name_2 \u00A712 (a\u20ACb) x__y\nzweite_Zeile"),
                  steps);
  }

  // A drag held past the view's edge until the scrolling reaches the
  // text's end or start selects all the way there.
  void autoScrollToTheEnds_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("pressAt");
    QTest::addColumn<int>("beyond");
    const int lastLine = static_cast<int>(manyLines(59).lastIndexOf(u'\n')) + 1;
    QTest::newRow("below the view") << QStringList() << 8 << 60;
    QTest::newRow("above the view") << QStringList{"Ctrl+End"} << lastLine + 2 << -60;
  }
  void autoScrollToTheEnds() {
    QFETCH(QStringList, before);
    QFETCH(int, pressAt);
    QFETCH(int, beyond);
    MemoSubject memo(oracle_->memo());
    PlainSubject plain(oracle_->plain());
    const MemoState ours = holdOutside(memo, manyLines(59), before, pressAt, beyond, 1000);
    const MemoState qts = holdOutside(plain, manyLines(59), before, pressAt, beyond, 1000);
    QVERIFY2(ours == qts, qPrintable(ours.differences(qts)));
  }

  void viewAndMenu_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, const QString& text, const QStringList& steps) {
      QTest::newRow(name) << steps << text;
    };
    QString many;
    for (int i = 1; i <= 80; ++i) many += QStringLiteral("Zeile %1\n").arg(i);
    row("wheel", many, {"wheel:-120", "wheel:-120", "wheel:120"});
    row("Ctrl+wheel", many, {"wheel:-120@Ctrl"});
    row("Shift+wheel", many, {"wheel:-120@Shift"});
    row("select all keeps the view", many, {"Ctrl+A"});
    row("menu: select all, delete, undo", kText, {"menu:Select All", "menu:Delete", "menu:Undo"});
    row("menu: copy and paste", kText, {"Shift+End", "menu:Copy", "Ctrl+End", "menu:Paste"});
    row("menu: the clipboard holds empty text", kText, {"clip:", "Right"});
    row("menu: select all by menu and by key", kText, {"menu:Select All", "Right", "Ctrl+A"});
    row("half a wheel step, twice", many, {"wheel:-60", "wheel:-60"});
    row("wheel at the end", many, {"Ctrl+End", "wheel:-120", "wheel:120"});
    row("Ctrl+wheel back", many, {"Ctrl+End", "wheel:120@Ctrl", "wheel:120@Ctrl"});
    row("Shift+wheel back", many, {"Ctrl+End", "wheel:120@Shift"});
    row("select all after scrolling", many, {"Ctrl+End", "Ctrl+A"});
    row("Up on the first line brings the view to it", many, {"wheel:-360", "Up"});
    row("Down on the last line brings the view to it", many, {"Ctrl+End", "wheel:360", "Down"});
    // "Zeile" of the first line dragged to the last, and of the last to the first.
    const QString forty = manyLines(40);
    const QString inLast = QString::number(forty.lastIndexOf(u'\n') + 2);
    row("a drag held at the bottom edge scrolls to drop out of view", forty,
        {"dbl:1", "dndedge:1-bottom"});
    row("a drag held at the top edge scrolls to drop out of view", forty,
        {"Ctrl+End", "dbl:" + inLast, "dndedge:" + inLast + "-top"});
    // A page keeps the cursor where it stands in the view; at the text's
    // start the view has a margin above its first line, which scrolls away.
    const QString lines = manyLines(200);
    QString paragraph;
    for (int i = 1; i <= 400; ++i) paragraph += QStringLiteral("Wort%1 ").arg(i);
    row("Page Down through short lines", lines, {"PgDown", "PgDown", "PgDown"});
    row("Page Down through a wrapped paragraph", paragraph, {"PgDown", "PgDown"});
    row("Page Down from within the view", lines, {"Down", "Down", "PgDown", "PgDown"});
    row("Page Up back to the start", lines, {"PgDown", "PgDown", "PgUp", "PgUp", "PgUp"});
    row("Page Up from the end", lines, {"Ctrl+End", "PgUp", "PgUp"});
    row("Page Up to the start from a little below it", lines,
        {"PgDown", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "PgUp"});
    row("Page Down to the end", manyLines(30), {"PgDown", "PgDown", "PgDown"});
    row("Page Up in a wrapped paragraph", paragraph, {"Ctrl+End", "PgUp", "PgUp"});
    row("Shift+Page Down", lines, {"Shift+PgDown", "Shift+PgDown", "Shift+PgUp"});
    row("Page Down with the cursor scrolled out of view", lines,
        {"wheel:-360", "wheel:-360", "wheel:-360", "PgDown", "Ctrl+Home", "wheel:-360", "PgUp",
         "Ctrl+End", "wheel:360", "PgDown"});
    row("a run of pages keeps the height it started from", manyLines(30),
        {"Down", "Down", "PgDown", "PgDown", "PgUp", "PgUp"});
    row("a move between pages starts a new run", manyLines(30),
        {"Down", "PgDown", "Down", "PgDown", "PgUp", "Up", "PgUp"});
    row("Page Up within a wrapped paragraph's page", paragraph,
        {"PgDown", "PgDown", "Down", "Down", "Down", "PgUp", "PgUp", "PgUp"});
  }
  void viewAndMenu() {
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    compareWithQt(*oracle_, text, steps);
  }

  // Input method events, and what the widget tells the input method after each.
  void inputMethod_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("difference");
    const auto row = [](const char* name, const QStringList& steps, const QString& text = kText) {
      QTest::newRow(name) << text << steps << QString();
    };
    const QString select2 = QStringLiteral("Shift+Right");
    // "Hallo Welt, hier" is 0-16; the second paragraph starts at 17 and wraps.
    row("commit over a selection", {select2, select2, "im:commit=xy", "t:z"});
    row("commit replacing around the cursor",
        {"Right", "Right", "Right", "im:commit=Q;replace=-2,2", "t:z"});
    row("commit replacing after the cursor", {"Down", "im:commit=Q;replace=1,3"});
    row("preedit then commit", {"Down", "Right", "Right", "im:preedit=a;under=0,1",
                                "im:preedit=ab;under=0,2", "im:commit=ab", "t:z"});
    row("preedit over a selection",
        {select2, select2, "im:preedit=ab;under=0,2;cursor=0,1", "im:commit=ab"});
    row("preedit with its cursor inside",
        {"Right", "im:preedit=abcd;cursor=1,1", "im:preedit=abcd;cursor=3,0"});
    row("preedit then click elsewhere", {"Right", "im:preedit=xyz;under=0,3", "click:20", "t:q"});
    row("preedit then a click on it", {"Right", "im:preedit=xyz;under=0,3", "click:1"});
    row("preedit then focus loss",
        {"Right", "im:preedit=xyz;under=0,3", "focus:out", "focus:in", "im:commit=xyz"});
    row("preedit cleared", {"Right", "im:preedit=xyz", "im:", "t:q"});
    row("selection attribute alone", {"Down", "im:sel=3,4", "t:x"});
    row("selection attribute on a selection", {select2, select2, "im:sel=5,0", "t:x"});
    row("selection attribute after a commit", {"Down", "im:commit=ab;sel=0,2", "t:x"});
    row("cursor attribute alone", {select2, select2, "im:cursor=0,1", "t:x"});
    row("empty event on a selection", {select2, select2, "im:", "t:x"});
    row("anchor in another paragraph", {"Right", "Shift+Down", "Shift+Down", "Shift+End"});
    row("multi-line commit then undo", {"Ctrl+End", "t:ab", "im:commit=x\ny", "Ctrl+Z"});
    row("two commits then undo", {"Ctrl+End", "im:commit=a", "im:commit=b", "Ctrl+Z"});
    row("typing after a commit then undo", {"Ctrl+End", "im:commit=a", "t:bc", "Ctrl+Z"});
    row("multi-line commit then typing then undo",
        {"Ctrl+End", "im:commit=x\ny", "t:bc", "Ctrl+Z"});
    row("commit after typing then undo", {"Ctrl+End", "t:ab", "im:commit=cd", "Ctrl+Z"});
    row("preedit at a wrapped line's end", {"Down", "End", "im:preedit=xyzxyz;under=0,6"});
    row("preedit at a wrapped word's start", {"Down", "End", "Right", "im:preedit=xyz;under=0,3"});
    const QString longLine = QString(70, u'm') + QStringLiteral("\nzwei");
    row("preedit in a long line", {"Down", "Down", "Right", "Right", "im:preedit=abcdef;under=0,6"},
        longLine);
    QTest::newRow("a paragraph longer than an input method sees")
        << QString(3000, u'a') << QStringList{"Ctrl+End"} << QStringLiteral("input-method-context");
  }
  void inputMethod() {
    QFETCH(QString, text);
    QFETCH(QStringList, steps);
    QFETCH(QString, difference);
    oracle_->setComparesInputMethod(true);
    const auto reset = qScopeGuard([this] { oracle_->setComparesInputMethod(false); });
    compareWithQt(*oracle_, text, steps, difference);
  }

  // Where a preview is drawn: laid into the text at the cursor, the text
  // after it moved on and still drawn, wrapping with it at the edge.
  void preeditDrawing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("in the middle of a line") << QStringLiteral("Hallo Welt\nzwei")
                                             << QStringList{"Right",
                                                            "Right",
                                                            "Right",
                                                            "Right",
                                                            "Right",
                                                            "Right",
                                                            "im:preedit=neue;under=0,4;cursor=4,0"};
    QTest::newRow("at the right edge")
        << kText << QStringList{"Down", "End", "im:preedit=abcdefgh;cursor=8,0"};
    QTest::newRow("underlined in part")
        << kText << QStringList{"Right", "im:preedit=abcdefgh;under=2,4;cursor=8,0"};
    QTest::newRow("after a click")
        << kText << QStringList{"Right", "im:preedit=abcdefgh;under=0,8", "click:20"};
  }
  void preeditDrawing() {
    QFETCH(QString, text);
    QFETCH(QStringList, steps);
    quillmar::testing::MemoSubject memo(oracle_->memo());
    quillmar::testing::PlainSubject plain(oracle_->plain());
    QList<QStringList> ink;
    for (quillmar::testing::Subject* subject : {static_cast<quillmar::testing::Subject*>(&memo),
                                                static_cast<quillmar::testing::Subject*>(&plain)}) {
      oracle_->run(*subject, text, steps);
      const QRect first = subject->characterRect(subject->topOffset());
      const QImage picture = subject->mouseTarget()->grab().toImage();
      if (qEnvironmentVariableIsSet("QUILLMAR_PREEDIT_PICTURES"))
        picture.save(QStringLiteral("%1/%2-%3.png")
                         .arg(qEnvironmentVariable("QUILLMAR_PREEDIT_PICTURES"),
                              QTest::currentDataTag(),
                              subject == &memo ? QStringLiteral("memo") : QStringLiteral("qt")));
      ink << quillmar::testing::inkOfLines(picture, first.topLeft(), first.height(), 4);
    }
    // The same to a pixel, where glyphs and underlines fall between two.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    const QString ours = ink[0].join(u'\n');
    const QString qts = ink[1].join(u'\n');
    QCOMPARE(QString(ours).remove(number), QString(qts).remove(number));
    auto theirs = number.globalMatch(qts);
    for (auto it = number.globalMatch(ours); it.hasNext();) {
      const int mine = it.next().captured().toInt();
      const int expected = theirs.next().captured().toInt();
      QVERIFY2(std::abs(mine - expected) <= 1, qPrintable(ours + QStringLiteral("\nQt:\n") + qts));
    }
  }

  // A read-only memo against Qt's read-only text field that lets the keys
  // select too: every standard key from each start as above, then the rows
  // below, where nothing may change the text and what the memo does not use
  // goes on to the window.
  void readOnlyKeys_data() { standardKeys_data(); }
  void readOnlyKeys() {
    oracle_->setReadOnly(true);
    const auto writable = qScopeGuard([this] { oracle_->setReadOnly(false); });
    standardKeys();
  }
  void readOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("difference");
    const auto row = [](const char* name, const QString& text, const QStringList& steps,
                        const QString& difference = {}) {
      QTest::newRow(name) << text << steps << difference;
    };
    const QString lines = manyLines(80);
    row("typing, Enter, Escape and the editing keys", kText,
        {"Down", "Right", "t:ab", "Return", "Escape", "Backspace", "Delete", "Ctrl+Backspace",
         "Ctrl+V", "Shift+Insert", "Shift+Right", "Ctrl+X", "Shift+Delete", "Ctrl+Z", "Ctrl+Y"});
    row("keys that carry a character, with modifiers held", kText,
        {"Down", "typed:@@Ctrl+Alt", "typed:q@Ctrl", QStringLiteral("typed:\u00E4@Alt"),
         "typed:\x01"});
    row("Copy and Select All", kText, {"Shift+End", "Ctrl+C", "Ctrl+End", "Ctrl+A", "Ctrl+Insert"});
    row("Space pages the view, Shift+Space back", lines,
        {"Space", "Space", "Shift+Space", "Ctrl+Space", "Shift+Space", "Shift+Space"});
    row("Up on the first line brings the view to it", lines, {"wheel:-360", "Up", "Up", "Down"});
    row("Down on the last line brings the view to it", lines,
        {"Ctrl+End", "wheel:360", "Down", "Down", "Up"});
    row("Page Down and Up", lines, {"PgDown", "PgDown", "Shift+PgUp", "PgUp"});
    row("the mouse selects", kText, {"click:3", "dbl:7", "Shift+Right", "triple:20", "drag:1-8"});
    row("the middle button does not paste", kText, {"drag:1-4", "middle:20", "middle:2"});
    row("a drag of the selection within the field moves nothing", kText,
        {"drag:0-5", "dnd:2-8", "dnd:2-30@Ctrl"});
    row("a drop from another program is refused", kText, {"click:3", "dropin:8=neu"});
    row("the menu copies and selects all", kText,
        {"Shift+End", "menu:Copy", "Ctrl+End", "menu:Select All", "menu:Copy"});
    row("a screen reader changes nothing", kText, {"reader:0-5=neu", "reader:3-3=x"},
        "read-only-screen-reader");
  }
  void readOnly() {
    QFETCH(QString, text);
    QFETCH(QStringList, steps);
    QFETCH(QString, difference);
    oracle_->setReadOnly(true);
    const auto writable = qScopeGuard([this] { oracle_->setReadOnly(false); });
    compareWithQt(*oracle_, text, steps, difference);
  }

  // The differences we keep on purpose still show, each where its table says.
  void deliberateDifferences_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("difference");
    QTest::newRow("a character outside the code page")
        << kText << QStringList{"t:\u2713"} << "single-byte";
    QTest::newRow("a control code pasted")
        << QStringLiteral("a\tb") << QStringList{"Ctrl+A", "Ctrl+C", "End"} << "stand-ins";
    QTest::newRow("Escape") << kText << QStringList{"Escape"} << "keeps-enter-escape";
  }
  void deliberateDifferences() {
    QFETCH(QString, text);
    QFETCH(QStringList, steps);
    QFETCH(QString, difference);
    compareWithQt(*oracle_, text, steps, difference);
  }
};

QTEST_MAIN(MemoOracleTest)
#include "memo_oracle_test.moc"
