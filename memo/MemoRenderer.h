#pragma once

// How a memo's lines look: the painting of the lines, their selection, the
// stand-ins' boxes, the underlines of the text an input method is composing,
// and the cursor. Made once per font; where each code stands on its line is
// LinePositions.h's.

#include <QRect>
#include <cstddef>
#include <cstdint>
#include <string_view>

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
