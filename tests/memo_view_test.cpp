#include <gtest/gtest.h>

#include <QRect>
#include <optional>
#include <string>
#include <vector>

#include "Caret.h"
#include "LineWrap.h"
#include "MemoText.h"
#include "MemoView.h"
#include "Motion.h"

namespace quillmar::memo {
namespace {

// Every code 10 pixels wide, lines wrapping at 50 (five codes) and 10 high.
// The text area starts 4 pixels into the memo, its margin, and shows three
// lines and a half; the memo is 43 pixels high. So line n of the view,
// counted from its top line, is drawn from y = 4 + 10n, and position p of
// its line from x = 4 + 10p.
constexpr MemoView::Geometry kGeometry{.left = 4,
                                       .top = 4,
                                       .width = 50,
                                       .height = 35,
                                       .memoHeight = 43,
                                       .lineHeight = 10,
                                       .cursorWidth = 1,
                                       .margin = 4};

struct Layout {
  explicit Layout(std::string codes) {
    text.Assign(std::move(codes));
    LineWrap::Advances advances{};
    advances.fill(10 * 64);
    wrap.SetMetrics(advances, 50 * 64);
    view.SetGeometry(kGeometry);
  }
  MemoText text;
  LineWrap wrap;
  MemoView view{text, wrap};
};

// Eight short lines: line n is "Ln" and starts at 4n.
const std::string kEightLines = "L0\r\nL1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7";

struct PageStep {
  Motion motion;
  std::size_t to;   // where the cursor goes, still at x 10 (after the L)
  std::size_t top;  // the view's top line after it
};

TEST(MemoView, PagesKeepTheCursorsHeightInTheViewAndStopAtTheTextsEnds) {
  Layout layout(kEightLines);
  MemoView& view = layout.view;
  ASSERT_EQ(view.FullyVisibleLines(), 3);
  // From line 0, after the L, drawn 4 pixels down the view as the margin
  // shows above the first line: each page scrolls the view by three lines,
  // but no further than lines 5 to 7 fill it, and the cursor goes to the
  // first line at or below 4 pixels in the scrolled view, where lines stand
  // at 0, 10, 20 (the margin has scrolled away). Where the rest of the text
  // fits, the cursor goes to the last line. Back up, the run keeps the
  // height it started from, and the view's top at the text's start shows
  // the margin again.
  const std::vector<PageStep> steps = {
      {Motion::NextPage, 17, 3},     // line 4, at 10
      {Motion::NextPage, 25, 5},     // line 6, at 10: the view can go 2 only
      {Motion::NextPage, 29, 5},     // line 7, the last
      {Motion::NextPage, 29, 5},     // nowhere further
      {Motion::PreviousPage, 9, 2},  // line 2, at 0, the last at or above 4
      {Motion::PreviousPage, 1, 0},  // line 0, at 4
      {Motion::PreviousPage, 1, 0},  // nowhere further
  };
  Caret caret{1};
  for (const PageStep& step : steps) {
    caret = view.Move(caret, step.motion);
    EXPECT_EQ(caret, Caret{step.to}) << "to " << step.to;
    EXPECT_EQ(view.TopLine(), step.top) << "to " << step.to;
  }
  EXPECT_TRUE(view.AtFirstOrLastLine({1}, Motion::PreviousPage));
  EXPECT_TRUE(view.AtFirstOrLastLine({1}, Motion::PreviousLine));
  EXPECT_FALSE(view.AtFirstOrLastLine({1}, Motion::NextPage));
  EXPECT_FALSE(view.AtFirstOrLastLine({25}, Motion::NextLine));
  EXPECT_TRUE(view.AtFirstOrLastLine({29}, Motion::NextPage));
  EXPECT_TRUE(view.AtFirstOrLastLine({28}, Motion::NextLine));
}

TEST(MemoView, APageInATextShorterThanTheViewLeavesTheViewAtTheTop) {
  Layout layout("ab\r\ncd");
  EXPECT_EQ(layout.view.Move({1}, Motion::NextPage), Caret{5});
  EXPECT_EQ(layout.view.TopLine(), 0u);
  EXPECT_EQ(layout.view.Move({5}, Motion::PreviousPage), Caret{1});
  EXPECT_EQ(layout.view.TopLine(), 0u);
}

TEST(MemoView, UpAndDownKeepTheXTheyStartedFromThroughAShortLine) {
  // "abcd" at 0, "ab" at 6, "abcd" at 10.
  Layout layout("abcd\r\nab\r\nabcd");
  MemoView& view = layout.view;
  // From x 30, before the d: the short line takes the cursor at its end
  // (x 20); the next line gives it back x 30, before its d.
  Caret caret = view.Move({3}, Motion::NextLine);
  EXPECT_EQ(caret, Caret{8});
  caret = view.Move(caret, Motion::NextLine);
  EXPECT_EQ(caret, Caret{13});
  caret = view.Move(caret, Motion::PreviousLine);
  EXPECT_EQ(caret, Caret{8});
  caret = view.Move(caret, Motion::PreviousLine);
  EXPECT_EQ(caret, Caret{3});
  // Once the run of motions ends, the x is where the cursor is: x 20.
  view.EndVerticalRun();
  EXPECT_EQ(view.Move({8}, Motion::NextLine), Caret{12});
  // Up from the first line goes nowhere and starts no run: down from x 30
  // afterwards is not taken to x 10.
  view.EndVerticalRun();
  EXPECT_EQ(view.Move({1}, Motion::PreviousLine), Caret{1});
  EXPECT_EQ(view.Move({3}, Motion::NextLine), Caret{8});
}

TEST(MemoView, TheEndOfALineThatWrapsInAWordIsKeptThroughUpAndDown) {
  // A word longer than the line: "abcde" and "fgh". Position 5 is both the
  // end of the first line (x 50) and the start of the second (x 0).
  Layout layout("abcdefgh");
  MemoView& view = layout.view;
  EXPECT_EQ(view.LineOf({5, true}), 0u);
  EXPECT_EQ(view.LineOf({5}), 1u);
  const Caret down = view.Move({5, true}, Motion::NextLine);
  EXPECT_EQ(down, Caret{8});
  EXPECT_EQ(view.Move(down, Motion::PreviousLine), (Caret{5, true}));
  // The cursor at the line's end stands at its right edge, less its width.
  EXPECT_EQ(view.CaretRect({5, true}), QRect(4 + 49, 4, 1, 10));
  EXPECT_EQ(view.CaretRect({5}), QRect(4, 14, 1, 10));
}

TEST(MemoView, TheViewFollowsTheCursorAsLittleAsItMust) {
  Layout layout(kEightLines);
  MemoView& view = layout.view;
  view.Follow({21});  // line 5: the view ends with it
  EXPECT_EQ(view.TopLine(), 3u);
  view.Follow({13});  // line 3, in view: nothing moves
  EXPECT_EQ(view.TopLine(), 3u);
  view.Follow({9});  // line 2: the view starts with it
  EXPECT_EQ(view.TopLine(), 2u);
  // Where it is drawn: a row below the view's top line, and clamped to
  // just outside the memo far below it.
  EXPECT_EQ(view.CaretRect({13}), QRect(14, 14, 1, 10));
  EXPECT_EQ(view.CaretRect({30}), QRect(24, 43, 1, 10));
  EXPECT_EQ(view.CharacterRect(13), QRect(14, 14, 10, 10));
  // A line break has no width.
  EXPECT_EQ(view.CharacterRect(14), QRect(24, 14, 0, 10));
  // Scrolling stops at the first line and where the last page is full.
  view.ScrollBy(-5);
  EXPECT_EQ(view.TopLine(), 0u);
  view.ScrollBy(100);
  EXPECT_EQ(view.TopLine(), 5u);
  EXPECT_EQ(view.CaretRect({1}), QRect(14, -10, 1, 10));
}

struct YCase {
  int y;
  std::optional<std::size_t> line;
};

TEST(MemoView, TheLineAtAHeightAboveAndBelowTheText) {
  Layout layout(kEightLines);
  MemoView& view = layout.view;
  // With the first line on top, nothing is above it, its top margin
  // included; below the text, the lines go on past its last (7).
  for (const YCase& c : std::vector<YCase>{{-20, std::nullopt},
                                           {3, std::nullopt},
                                           {4, 0},
                                           {13, 0},
                                           {14, 1},
                                           {83, 7},
                                           {84, 8},
                                           {200, 19}}) {
    EXPECT_EQ(view.LineAtY(c.y), c.line) << "y " << c.y;
  }
  EXPECT_EQ(view.TextLineAtY(84), std::nullopt);
  // Above the text's start is its start, below its end its end.
  EXPECT_EQ(view.CaretAt({30, 3}), Caret{0});
  EXPECT_EQ(view.CaretAt({30, 200}), Caret{30});
  EXPECT_EQ(view.CaretAt({17, 15}), Caret{5});

  // With line 5 on top: the top margin still shows line 5; above the memo
  // the lines before it go on up from the text area's top, line 4 from
  // y -6 to 3, and none above line 0.
  view.ScrollBy(5);
  ASSERT_EQ(view.TopLine(), 5u);
  for (const YCase& c : std::vector<YCase>{
           {0, 5}, {3, 5}, {4, 5}, {-1, 4}, {-6, 4}, {-7, 3}, {-46, 0}, {-47, std::nullopt}}) {
    EXPECT_EQ(view.LineAtY(c.y), c.line) << "y " << c.y;
  }
}

TEST(MemoView, TheLinesShownWholeAreAtLeastOne) {
  Layout layout(kEightLines);
  MemoView::Geometry low = kGeometry;
  low.height = 9;
  layout.view.SetGeometry(low);
  EXPECT_EQ(layout.view.FullyVisibleLines(), 1);
  // A page scrolls by one line; the cursor, 4 pixels down at the text's
  // start, goes to line 2, the first at or below that once the margin has
  // scrolled away.
  EXPECT_EQ(layout.view.Move({1}, Motion::NextPage), Caret{9});
  EXPECT_EQ(layout.view.TopLine(), 1u);
}

}  // namespace
}  // namespace quillmar::memo
