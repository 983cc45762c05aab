#include "MemoView.h"

#include <algorithm>

#include "LinePositions.h"

namespace quillmar::memo {
namespace {

// Divisions by a positive number, rounding down and up.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a >= 0 ? a / b : -((b - 1 - a) / b);
}
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return -floorDiv(-a, b); }

}  // namespace

int MemoView::FullyVisibleLines() const {
  return std::max(1, geometry_.height / geometry_.lineHeight);
}

std::size_t MemoView::LineOf(Caret caret) {
  const std::string& codes = text_.Codes();
  const std::size_t line = wrap_.LineOf(codes, caret.pos);
  if (caret.atLineEnd && line > 0) {
    const LineWrap::Line above = wrap_.LineAt(codes, line - 1);
    if (above.next == caret.pos && above.end == caret.pos) return line - 1;
  }
  return line;
}

std::optional<std::size_t> MemoView::LineAtY(int y) const {
  const int lineHeight = geometry_.lineHeight;
  // Within the memo's top margin is the top line, unless that is the text's
  // first, above which nothing is; above the memo, as a drag goes there,
  // are the lines before it.
  const int below = y - geometry_.top;
  if (below < 0 && topLine_ == 0) return std::nullopt;
  int row = 0;
  if (below >= 0) {
    row = below / lineHeight;
  } else if (y < 0) {
    row = -((lineHeight - 1 - below) / lineHeight);
  }
  if (row >= 0) return topLine_ + static_cast<std::size_t>(row);
  const auto up = static_cast<std::size_t>(-row);
  if (up > topLine_) return std::nullopt;
  return topLine_ - up;
}

std::optional<LineWrap::Line> MemoView::TextLineAtY(int y) {
  const std::optional<std::size_t> line = LineAtY(y);
  if (!line || wrap_.LineCountUpTo(text_.Codes(), *line + 1) <= *line) return std::nullopt;
  return wrap_.LineAt(text_.Codes(), *line);
}

Caret MemoView::CaretAt(QPoint point) {
  const std::optional<LineWrap::Line> line = TextLineAtY(point.y());
  if (!line) return {point.y() < geometry_.top ? 0 : text_.Size()};
  return CaretAtX(wrap_.CodeAdvances(), text_.Codes(), *line,
                  std::int64_t{point.x() - geometry_.left} * 64);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a line and an x across it
QRect MemoView::CaretRectAt(std::size_t line, std::int64_t x) const {
  const Geometry& g = geometry_;
  const std::int64_t row = static_cast<std::int64_t>(line) - static_cast<std::int64_t>(topLine_);
  const auto top = static_cast<int>(
      std::clamp<std::int64_t>(g.top + row * g.lineHeight, -g.lineHeight, g.memoHeight));
  const int left = g.left + static_cast<int>(std::min<std::int64_t>(x, g.width - g.cursorWidth));
  return QRect(left, top, g.cursorWidth, g.lineHeight);
}

QRect MemoView::CaretRect(Caret caret) {
  const std::size_t line = LineOf(caret);
  const std::string& codes = text_.Codes();
  return CaretRectAt(line,
                     XOf(wrap_.CodeAdvances(), codes, wrap_.LineAt(codes, line), caret.pos) / 64);
}

QRect MemoView::CharacterRect(std::size_t pos) {
  const std::string& codes = text_.Codes();
  const LineWrap::Advances& advances = wrap_.CodeAdvances();
  const std::size_t line = wrap_.LineOf(codes, pos);
  const LineWrap::Line found = wrap_.LineAt(codes, line);
  const std::int64_t x = XOf(advances, codes, found, pos);
  const std::int64_t advance =
      pos < found.end ? advances[static_cast<unsigned char>(codes[pos])] : 0;
  const std::int64_t row = static_cast<std::int64_t>(line) - static_cast<std::int64_t>(topLine_);
  return QRect(geometry_.left + static_cast<int>(x / 64),
               geometry_.top + static_cast<int>(row * geometry_.lineHeight),
               static_cast<int>(advance / 64), geometry_.lineHeight);
}

Caret MemoView::Move(Caret from, Motion motion) {
  if (motion == Motion::PreviousPage || motion == Motion::NextPage)
    return movePage(from, motion == Motion::NextPage);
  pageY_.reset();
  const std::size_t current = LineOf(from);
  if (motion == Motion::PreviousLine
          ? current == 0
          : wrap_.LineCountUpTo(text_.Codes(), current + 2) <= current + 1)
    return {from.pos};
  if (preferredX_ < 0)
    preferredX_ =
        XOf(wrap_.CodeAdvances(), text_.Codes(), wrap_.LineAt(text_.Codes(), current), from.pos);
  return atPreferredX(motion == Motion::PreviousLine ? current - 1 : current + 1);
}

std::int64_t MemoView::rowY(std::size_t line, std::size_t top) const {
  const std::int64_t rows = static_cast<std::int64_t>(line) - static_cast<std::int64_t>(top);
  return rows * geometry_.lineHeight + (top == 0 ? geometry_.margin : 0);
}

Caret MemoView::atPreferredX(std::size_t line) {
  return CaretAtX(wrap_.CodeAdvances(), text_.Codes(), wrap_.LineAt(text_.Codes(), line),
                  preferredX_);
}

Caret MemoView::movePage(Caret from, bool down) {
  // As Qt's text field pages: the cursor first comes into view; the view
  // scrolls by a page, and the cursor goes on to the line that stands
  // where it stood, going down the first at or below that height, going up
  // the last at or above it, one line at least. Where the rest of the text
  // fits into the view going down, or the view shows the text's start
  // going up, the cursor goes to the last or the first line instead.
  Follow(from);
  const std::string& codes = text_.Codes();
  const std::size_t current = LineOf(from);
  if (preferredX_ < 0)
    preferredX_ = XOf(wrap_.CodeAdvances(), codes, wrap_.LineAt(codes, current), from.pos);
  if (!pageY_ || from != pageEnd_) pageY_ = rowY(current, topLine_);
  const std::int64_t lineHeight = geometry_.lineHeight;
  std::size_t line = 0;
  if (down) {
    // The lines from the top one on that fit above the view's bottom margin.
    const std::int64_t room = geometry_.height + geometry_.margin - rowY(topLine_, topLine_);
    const auto fit = static_cast<std::size_t>(std::max<std::int64_t>(0, room / lineHeight));
    const std::size_t count = wrap_.LineCountUpTo(codes, topLine_ + fit + 1);
    if (count <= topLine_ + fit) {
      line = count - 1;
    } else {
      ScrollBy(FullyVisibleLines());
      const std::int64_t below = *pageY_ - rowY(topLine_, topLine_);
      line = std::max(topLine_ + static_cast<std::size_t>(ceilDiv(below, lineHeight)), current + 1);
      line = std::min(line, wrap_.LineCountUpTo(codes, line + 1) - 1);
    }
  } else if (topLine_ > 0) {
    ScrollBy(-FullyVisibleLines());
    const std::int64_t below = *pageY_ - rowY(topLine_, topLine_);
    const std::int64_t found = static_cast<std::int64_t>(topLine_) + floorDiv(below, lineHeight);
    line = std::min(static_cast<std::size_t>(std::max<std::int64_t>(found, 0)),
                    current > 0 ? current - 1 : 0);
  }
  pageEnd_ = atPreferredX(line);
  return pageEnd_;
}

bool MemoView::AtFirstOrLastLine(Caret from, Motion motion) {
  const std::size_t line = LineOf(from);
  if (motion == Motion::PreviousLine || motion == Motion::PreviousPage) return line == 0;
  return wrap_.LineCountUpTo(text_.Codes(), line + 2) == line + 1;
}

void MemoView::ScrollBy(std::ptrdiff_t lines) {
  const std::size_t shift =
      lines < 0 ? static_cast<std::size_t>(-lines) : static_cast<std::size_t>(lines);
  const std::size_t wanted =
      lines >= 0 ? topLine_ + shift : (topLine_ > shift ? topLine_ - shift : 0);
  // No higher than leaves the view full, where the text has the lines.
  const auto visible = static_cast<std::size_t>(FullyVisibleLines());
  const std::size_t count = wrap_.LineCountUpTo(text_.Codes(), wanted + visible);
  const std::size_t highest = count > visible ? count - visible : 0;
  topLine_ = std::min(wanted, highest);
}

void MemoView::Follow(Caret caret) {
  const std::size_t line = LineOf(caret);
  const auto visible = static_cast<std::size_t>(FullyVisibleLines());
  if (line < topLine_) {
    topLine_ = line;
  } else if (line >= topLine_ + visible) {
    topLine_ = line - visible + 1;
  }
}

}  // namespace quillmar::memo
