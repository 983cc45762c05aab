#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "MemoText.h"

namespace quillmar::memo {
namespace {

TEST(MemoText, APairIsOnePlaceForTheCursor) {
  memo::MemoText text;
  text.Assign("a\r\nb\rc\n");
  EXPECT_TRUE(text.IsBoundary(1));
  EXPECT_FALSE(text.IsBoundary(2));  // between CR and LF
  EXPECT_TRUE(text.IsBoundary(3));
  EXPECT_TRUE(text.IsBoundary(5));  // after a lone CR
  EXPECT_EQ(text.Snap(2), 3u);
  EXPECT_EQ(text.NextBoundary(1), 3u);
  EXPECT_EQ(text.PreviousBoundary(3), 1u);
  EXPECT_EQ(text.NextBoundary(4), 5u);
  EXPECT_EQ(text.NextBoundary(7), 7u);
  EXPECT_EQ(text.PreviousBoundary(0), 0u);
}

// One text for the navigation cases, positions counted by hand:
//   0 W  1 o  2 r  3 t  4 ' '  5 ' '  6 -  7 -  8 \xE4 (a-umlaut)  9 1
//  10 \r 11 \n  12 ' '  13 x  14 \r 15 \n  16 \r 17 \n  18 y  19 .
// Letters, digits and the umlaut make words; "--" is a run of others; each
// CR LF is a break; the two breaks at 14 and 16 leave an empty paragraph.
const std::string kText =
    "Wort  --\xE4"
    "1\r\n x\r\n\r\ny.";

struct StepCase {
  std::size_t from;
  std::size_t next;
  std::size_t previous;
};

TEST(MemoText, WordStepsStopAtRunsAndBreaks) {
  const StepCase cases[] = {
      {0, 6, 0},                   // over "Wort" and its spaces; nothing before the start
      {2, 6, 0},                   // from inside a word: to its end, back to its start
      {4, 6, 0},                   // from the spaces: over them; back over them and "Wort"
      {6, 8, 0},                   // "--" is a word of its own; back over the spaces and "Wort"
      {8, 10, 6},                  // the umlaut and the digit: one word
      {10, 12, 8},                 // a break is one step; back from it to the word before
      {12, 13, 10},                // a leading space; back over the break
      {14, 16, 13}, {16, 18, 14},  // the empty paragraph
      {18, 19, 16},                // "y" and "." are different runs
      {20, 20, 19},                // the end
  };
  MemoText text;
  text.Assign(kText);
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(text.NextWordStep(c.from), c.next);
    EXPECT_EQ(text.PreviousWordStep(c.from), c.previous);
  }
}

struct SpanCase {
  std::size_t pos;
  Span word;
  Span paragraph;
};

TEST(MemoText, WordAndParagraphAtAPosition) {
  const SpanCase cases[] = {
      {0, {0, 4}, {0, 10}},     {3, {0, 4}, {0, 10}},
      {4, {4, 6}, {0, 10}},  // the spaces are a word for a double click
      {7, {6, 8}, {0, 10}},     {9, {8, 10}, {0, 10}},
      {10, {10, 10}, {0, 10}},  // on the break: no word; the paragraph before it
      {12, {12, 13}, {12, 14}}, {14, {14, 14}, {12, 14}},
      {16, {16, 16}, {16, 16}},  // the empty paragraph
      {18, {18, 19}, {18, 20}}, {19, {19, 20}, {18, 20}},
      {20, {20, 20}, {18, 20}},  // the end of the text
  };
  MemoText text;
  text.Assign(kText);
  for (const SpanCase& c : cases) {
    SCOPED_TRACE(c.pos);
    EXPECT_EQ(text.WordAt(c.pos), c.word);
    EXPECT_EQ(text.ParagraphAt(c.pos), c.paragraph);
  }
}

TEST(MemoText, AParagraphIsLookedForWithinItsReach) {
  MemoText text;
  text.Assign("ab\r\ncdefgh\r\nij");
  EXPECT_EQ(text.ParagraphAt(6), (Span{4, 10}));
  EXPECT_EQ(text.ParagraphAt(6, 1), (Span{5, 7}));
  EXPECT_EQ(text.ParagraphAt(6, 100), (Span{4, 10}));
  // A reach that ends between CR and LF takes in the whole pair.
  EXPECT_EQ(text.ParagraphAt(8, 3), (Span{5, 10}));
  EXPECT_EQ(text.ParagraphAt(5, 2), (Span{4, 7}));
}

TEST(MemoText, UndoAndRedoTakeBackEachStep) {
  memo::MemoText text;
  text.Assign("Hallo Welt");
  text.Edit(5, 10, "!");      // replace " Welt"
  text.Edit(0, 0, "Oh\r\n");  // insert at the start
  text.Edit(4, 6, "");        // delete "Ha"
  EXPECT_EQ(text.Codes(), "Oh\r\nllo!");
  const Span back = text.Undo();
  EXPECT_EQ(text.Codes(), "Oh\r\nHallo!");
  EXPECT_EQ(back.start, 4u);
  EXPECT_EQ(back.end, 6u);
  text.Undo();
  text.Undo();
  EXPECT_EQ(text.Codes(), "Hallo Welt");
  EXPECT_FALSE(text.CanUndo());
  text.Redo();
  text.Redo();
  EXPECT_EQ(text.Codes(), "Oh\r\nHallo!");
  // A new edit forgets what could be redone.
  text.Edit(0, 0, "x");
  EXPECT_FALSE(text.CanRedo());
}

// Hand-worked from what Qt's text field undoes at once: typing that goes on
// where it stopped, a paste and the typing right after it, a run of
// Backspace or Delete; a line break is a step of its own.
TEST(MemoText, UndoStepsGroupAsInQtsTextField) {
  using G = MemoText::Grouping;
  struct Case {
    const char* name;
    std::vector<std::tuple<std::size_t, std::size_t, std::string, G>> edits;
    std::vector<std::string> afterEachUndo;
  };
  const std::vector<Case> cases = {
      {"typing goes on",
       {{0, 0, "a", G::Typed}, {1, 1, "b", G::Typed}, {2, 2, " c", G::Typed}},
       {""}},
      {"typing elsewhere",
       {{0, 0, "a", G::Typed}, {1, 1, "b", G::Typed}, {0, 0, "X", G::Typed}},
       {"ab", ""}},
      {"typing after a paste", {{0, 0, "Ablage", G::Alone}, {6, 6, "x", G::Typed}}, {""}},
      {"a paste after typing", {{0, 0, "x", G::Typed}, {1, 1, "Ablage", G::Alone}}, {"x", ""}},
      {"typing after a line break",
       {{0, 0, "a", G::Typed}, {1, 1, "\r\n", G::Alone}, {3, 3, "b", G::Typed}},
       {"a\r\n", "a", ""}},
      {"typing replaces a selection",
       {{0, 0, "abc", G::Alone}, {0, 2, "x", G::Typed}, {1, 1, "y", G::Typed}},
       {"abc", ""}},
      {"typing after an insertion elsewhere",
       {{0, 0, "ab", G::Typed}, {0, 0, "X", G::Alone}, {3, 3, "c", G::Typed}},
       {"Xab", "ab", ""}},
      {"a run of Backspace",
       {{0, 0, "abcd", G::Alone}, {3, 4, "", G::Erased}, {2, 3, "", G::Erased}},
       {"abcd", ""}},
      {"a run of Delete",
       {{0, 0, "abcd", G::Alone}, {1, 2, "", G::Erased}, {1, 2, "", G::Erased}},
       {"abcd", ""}},
      {"Backspace across a line break",
       {{0, 0, "ab\r\ncd", G::Alone},
        {4, 5, "", G::Erased},
        {2, 4, "", G::Erased},
        {1, 2, "", G::Erased}},
       {"abd", "ab\r\nd", "ab\r\ncd", ""}},
      {"Backspace elsewhere",
       {{0, 0, "abcd", G::Alone}, {3, 4, "", G::Erased}, {0, 1, "", G::Erased}},
       {"abc", "abcd", ""}},
      {"Backspace after a cut",
       {{0, 0, "abcd", G::Alone}, {2, 4, "", G::Alone}, {1, 2, "", G::Erased}},
       {"ab", "abcd", ""}},
      {"typing after Backspace",
       {{0, 0, "abcd", G::Alone}, {3, 4, "", G::Erased}, {3, 3, "x", G::Typed}},
       {"abc", "abcd", ""}},
  };
  for (const Case& c : cases) {
    MemoText text;
    for (const auto& [from, to, inserted, grouping] : c.edits)
      text.Edit(from, to, inserted, grouping);
    for (const std::string& expected : c.afterEachUndo) {
      text.Undo();
      EXPECT_EQ(text.Codes(), expected) << c.name;
    }
    EXPECT_FALSE(text.CanUndo()) << c.name;
  }
}

TEST(MemoText, TheProgramsChangesAreNoUndoSteps) {
  memo::MemoText text;
  text.Edit(0, 0, "typed", MemoText::Grouping::Typed);
  text.Assign("");
  text.Append({"result", "\r\n"});
  EXPECT_EQ(text.Codes(), "result\r\n");
  EXPECT_FALSE(text.CanUndo());
  EXPECT_FALSE(text.CanRedo());
  EXPECT_EQ(text.Undo().end, 0u);
  EXPECT_EQ(text.Codes(), "result\r\n");
}

// Codes kept elsewhere (the window's last input, the clipboard) stay as they
// were through every kind of change; undoing the replacement of the whole
// text, typing after it included, gives back the very codes it replaced.
TEST(MemoText, KeptCodesStayAsTheyWere) {
  memo::MemoText text;
  text.Assign("Hallo Welt");
  const SharedCodes kept = text.Share();
  text.Edit(5, 5, ",", MemoText::Grouping::Typed);
  text.Edit(0, 1, "", MemoText::Grouping::Erased);
  const SharedCodes typed = text.Share();
  text.Edit(0, text.Size(), "neu");
  text.Edit(3, 3, "er", MemoText::Grouping::Typed);
  text.Append({"\r\n", "Zeile"});
  EXPECT_EQ(*kept, "Hallo Welt");
  EXPECT_EQ(*typed, "allo, Welt");
  EXPECT_EQ(text.Codes(), "neuer\r\nZeile");

  text.Assign("Hallo Welt");
  text.Edit(0, text.Size(), "neu");
  text.Edit(3, 3, "er", MemoText::Grouping::Typed);
  const SharedCodes replaced = text.Share();
  text.Undo();
  EXPECT_EQ(text.Codes(), "Hallo Welt");
  text.Edit(0, 0, ">", MemoText::Grouping::Typed);
  EXPECT_EQ(*replaced, "neuer");
  text.Undo();
  text.Redo();
  EXPECT_EQ(text.Codes(), ">Hallo Welt");
}

// A paste of codes a memo copied takes them over whole, uncopied, and the
// copy made beforehand for the next change is of the text as it stands
// then: never of one the user has changed since.
TEST(MemoText, SharedCodesAreTakenOverAndCopiedOnlyForAChange) {
  const std::string longText(std::size_t{2} << 20, 'x');  // long enough to be copied beforehand
  MemoText text;
  text.Assign("alt");
  const auto pasted = std::make_shared<const std::string>(longText);
  text.ReplaceAll(pasted);
  EXPECT_EQ(text.Share(), pasted);
  text.Edit(0, 0, "<", MemoText::Grouping::Typed);
  EXPECT_EQ(*pasted, longText);
  EXPECT_EQ(text.Codes(), "<" + longText);
  text.Undo();
  EXPECT_EQ(text.Codes(), longText);
  text.Undo();
  EXPECT_EQ(text.Codes(), "alt");

  struct Case {
    const char* name;
    bool keptUntilTheChange;  // others still keep the codes when the user changes them
    bool changedBetween;      // the user changed them alone in between
  };
  for (const Case& c :
       {Case{"kept", true, false}, Case{"let go, then changed in place", false, true},
        Case{"let go", false, false}}) {
    SCOPED_TRACE(c.name);
    std::string roomy = longText;
    roomy.reserve(longText.size() + 16);  // room to change it in place
    text.Assign(std::move(roomy));
    SharedCodes kept = text.Share();
    text.PrepareOwnCodes();
    if (!c.keptUntilTheChange) {
      kept.reset();
      // Until the copy is made, its thread keeps the codes too.
      while (text.Share().use_count() > 2) std::this_thread::yield();
    }
    if (c.changedBetween) text.Edit(0, 0, "a", MemoText::Grouping::Alone);
    const SharedCodes keptNow = text.Share();
    const std::string before = text.Codes();
    text.Edit(1, 1, "b", MemoText::Grouping::Alone);
    EXPECT_EQ(text.Codes(), before.substr(0, 1) + "b" + before.substr(1));
    EXPECT_EQ(*keptNow, before);
    if (kept) {
      EXPECT_EQ(*kept, longText);
    }
  }
}

}  // namespace
}  // namespace quillmar::memo
