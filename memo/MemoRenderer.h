#pragma once

// How a memo's lines look: where each code stands on its line, and the
// painting of the lines, their selection, the stand-ins' boxes, the
// underlines of the text an input method is composing, and the cursor. Made once per font; x is in
// 1/64 pixel from the start of a line.

#include <QRect>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Caret.h"
#include "LineWrap.h"
#include "MemoGlyphs.h"
#include "Span.h"

class QFont;
class QPainter;
class QPalette;

namespace quillmar::memo {

class MemoRenderer {
 public:
  explicit MemoRenderer(const QFont& font);

  const LineWrap::Advances& Advances() const { return glyphs_.Advances(); }
  int LineHeight() const { return glyphs_.LineHeight(); }

  // Where the code at `pos` starts on `line`; the line's end for a position past it.
  std::int64_t XOf(std::string_view codes, const LineWrap::Line& line, std::size_t pos) const;
  // The cursor nearest to `x` on `line`. Past the end of a line that wraps,
  // the cursor stays on that line: before the space it wraps after, or at
  // its end.
  Caret CaretAtX(std::string_view codes, const LineWrap::Line& line, std::int64_t x) const;

  // Paints `line` with its top at `top`, in the text area `area`, the part
  // in `selection` selected.
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a rectangle and a coordinate
  void PaintLine(QPainter& painter, std::string_view codes, const LineWrap::Line& line,
                 Span selection, const QRect& area, int top, const QPalette& colours) const;
  // Underlines `span` of `line`, as an input method marks the text it composes.
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a rectangle and a coordinate
  void PaintUnderline(QPainter& painter, std::string_view codes, const LineWrap::Line& line,
                      Span span, const QRect& area, int top, const QPalette& colours) const;
  void PaintCursor(QPainter& painter, QRect cursor, const QPalette& colours) const;

 private:
  MemoGlyphs glyphs_;
  // Where an underline runs below the baseline, and how thick, in pixels.
  qreal underlinePos_;
  qreal underlineWidth_;
};

}  // namespace quillmar::memo
