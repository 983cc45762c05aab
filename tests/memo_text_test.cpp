#include "MemoText.h"

#include <gtest/gtest.h>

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

TEST(MemoText, UndoAndRedoTakeBackEachStep) {
  memo::MemoText text;
  text.Assign("Hallo Welt");
  text.Edit(5, 10, "!");          // replace " Welt"
  text.Edit(0, 0, "Oh\r\n");      // insert at the start
  text.Edit(4, 6, "");            // delete "Ha"
  EXPECT_EQ(text.Codes(), "Oh\r\nllo!");
  const MemoText::Span back = text.Undo();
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

TEST(MemoText, TypingMergesUntilTheStepIsClosed) {
  memo::MemoText text;
  for (const char* typed : {"a", "b", "c"}) text.Edit(text.Size(), text.Size(), typed, true);
  text.CloseStep();
  text.Edit(3, 3, "d", true);
  text.Edit(4, 4, "e", true);
  text.Edit(0, 0, "X", true);  // elsewhere: a step of its own
  EXPECT_EQ(text.Codes(), "Xabcde");
  text.Undo();
  EXPECT_EQ(text.Codes(), "abcde");
  text.Undo();
  EXPECT_EQ(text.Codes(), "abc");
  text.Undo();
  EXPECT_EQ(text.Codes(), "");
}

TEST(MemoText, TheProgramsChangesAreNoUndoSteps) {
  memo::MemoText text;
  text.Edit(0, 0, "typed", true);
  text.Assign("");
  text.Append({"result", "\r\n"});
  EXPECT_EQ(text.Codes(), "result\r\n");
  EXPECT_FALSE(text.CanUndo());
  EXPECT_FALSE(text.CanRedo());
  EXPECT_EQ(text.Undo().end, 0u);
  EXPECT_EQ(text.Codes(), "result\r\n");
}

}  // namespace
}  // namespace quillmar::memo
