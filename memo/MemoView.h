#pragma once

// What a memo's view shows of its lines, and how the cursor goes up and down
// them: the first line shown, the x the cursor keeps while it goes up and
// down lines of other lengths, the line at a height, where a cursor is
// drawn, and the scrolling that keeps it in view. All in the memo's pixels,
// its top left corner at 0,0, worked out from the lines as they wrap and the
// codes' advances alone: no widget, no font.

#include <QPoint>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "Caret.h"
#include "LineWrap.h"
#include "MemoText.h"
#include "Motion.h"

namespace quillmar::memo {

class MemoView {
 public:
  // Where the text shows in the memo: the text area's corner and size, the
  // memo's own height, the height of a line, the width of the cursor and
  // the margin between the frame and the text area.
  struct Geometry {
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
    int memoHeight = 1;
    int lineHeight = 1;
    int cursorWidth = 1;
    int margin = 0;
  };

  // A view of `text` as `wrap` lays it out, which both outlive it; `wrap`
  // has its metrics whenever the view is asked.
  MemoView(const MemoText& text, LineWrap& wrap) : text_(text), wrap_(wrap) {}

  // The memo's geometry as it is now, given before the view is asked.
  void SetGeometry(const Geometry& geometry) { geometry_ = geometry; }

  // The first line the view shows.
  std::size_t TopLine() const { return topLine_; }
  // How many lines the view shows whole; at least one.
  int FullyVisibleLines() const;

  // The line, as it wraps, that shows `caret`.
  std::size_t LineOf(Caret caret);
  // The line at height `y`, above or below the view too, maybe past the
  // text's last line; none above its first.
  std::optional<std::size_t> LineAtY(int y) const;
  // That line, where the text has it.
  std::optional<LineWrap::Line> TextLineAtY(int y);
  // The cursor nearest to `point`. Above the text's first line is its start
  // and below its last line its end, wherever the point is across.
  Caret CaretAt(QPoint point);

  // Where a cursor `x` pixels into `line` is drawn; one far out of view
  // just above or below the memo.
  QRect CaretRectAt(std::size_t line, std::int64_t x) const;
  QRect CaretRect(Caret caret);
  // Where the code at `pos` is drawn.
  QRect CharacterRect(std::size_t pos);

  // Where a motion up or down (IsVertical) from `from` takes the cursor: to
  // the x the first of a run of such motions started from. A page scrolls
  // the view by a page, and the cursor keeps its height in the view, the
  // height the first of a run of pages started from (see movePage).
  Caret Move(Caret from, Motion motion);
  // Whether a motion up or down from `from` finds no line to go to.
  bool AtFirstOrLastLine(Caret from, Motion motion);
  // Any other motion, or an edit, ends the run of motions that keeps an x,
  // and the run of pages that keeps a height.
  void EndVerticalRun() {
    preferredX_ = -1;
    pageY_.reset();
  }

  // Scrolls by `lines`, up where negative, but not above the text's first
  // line nor so far that lines are missing at the view's end; 0 only keeps
  // the view full.
  void ScrollBy(std::ptrdiff_t lines);
  // A new text shows from its first line.
  void ScrollToStart() { topLine_ = 0; }
  // Scrolls as little as brings `caret`'s line into view.
  void Follow(Caret caret);

 private:
  Caret movePage(Caret from, bool down);
  // The height of `line` in a view whose top line is `top`, as Qt's text
  // field measures it: its margin shows above the text's first line only.
  std::int64_t rowY(std::size_t line, std::size_t top) const;
  // The line at `line` with the cursor at the x of the run of motions.
  Caret atPreferredX(std::size_t line);

  const MemoText& text_;
  LineWrap& wrap_;
  Geometry geometry_;
  std::size_t topLine_ = 0;
  // The x a run of motions up and down keeps, in 1/64 pixel; -1 outside one.
  std::int64_t preferredX_ = -1;
  // The height in the view a run of pages keeps, and where the last of them
  // left the cursor: a motion from anywhere else starts a new run.
  std::optional<std::int64_t> pageY_;
  Caret pageEnd_;
};

}  // namespace quillmar::memo
