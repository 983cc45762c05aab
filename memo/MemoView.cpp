#include "MemoView.h"

#include <algorithm>

#include "LinePositions.h"

namespace quillmar::memo {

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
  const std::string& codes = text_.Codes();
  const std::size_t current = LineOf(from);
  const bool page = motion == Motion::PreviousPage || motion == Motion::NextPage;
  const std::size_t step = page ? static_cast<std::size_t>(FullyVisibleLines()) : 1;
  std::size_t line = current;
  if (motion == Motion::PreviousLine || motion == Motion::PreviousPage) {
    line = current >= step ? current - step : 0;
  } else {
    line = std::max<std::size_t>(wrap_.LineCountUpTo(codes, current + step + 1), 1) - 1;
    line = std::min(line, current + step);
  }
  if (line == current && !page) return {from.pos};
  const LineWrap::Advances& advances = wrap_.CodeAdvances();
  if (preferredX_ < 0) preferredX_ = XOf(advances, codes, wrap_.LineAt(codes, current), from.pos);
  if (page) {
    const auto shift =
        static_cast<std::ptrdiff_t>(line > current ? line - current : current - line);
    ScrollBy(line > current ? shift : -shift);
  }
  return CaretAtX(advances, codes, wrap_.LineAt(codes, line), preferredX_);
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
