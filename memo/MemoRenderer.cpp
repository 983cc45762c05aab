#include "MemoRenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "Colours.h"
#include "LinePositions.h"
#include "SingleByteText.h"

namespace quillmar::memo {
namespace {

// The extra stroke that makes a stand-in's thin lines legible, in pixels.
constexpr qreal kStandInStroke = 0.7;

}  // namespace

MemoRenderer::MemoRenderer(const QFont& font)
    : glyphs_(font),
      underlinePos_(QFontMetricsF(font).underlinePos()),
      underlineWidth_(std::max<qreal>(1, QFontMetricsF(font).lineWidth())) {}

void MemoRenderer::PaintLine(QPainter& painter, std::string_view codes, const LineWrap::Line& line,
                             Span selection, const QRect& area, int top,
                             const QPalette& colours) const {
  const MemoGlyphs& table = glyphs_;
  const LineWrap::Advances& advances = table.Advances();
  const int lineHeight = table.LineHeight();

  // The selection's background, and a space's width for a selected line break.
  const Span& selected = selection;
  const std::size_t selStart = std::max(selected.start, line.start);
  const std::size_t selEnd = std::min(selected.end, line.end);
  const bool breakSelected = !selected.Empty() && line.next > line.end &&
                             selected.start <= line.end && selected.end >= line.next;
  if (selStart < selEnd || breakSelected) {
    const std::int64_t x0 = XOf(advances, codes, line, selStart) / 64;
    std::int64_t x1 = XOf(advances, codes, line, selEnd) / 64;
    if (breakSelected) x1 += advances[' '] / 64;
    painter.fillRect(
        QRect(area.left() + static_cast<int>(x0), top, static_cast<int>(x1 - x0), lineHeight),
        colours.brush(QPalette::Highlight));
  }

  // A stand-in shows on a box of its own, set off from the background it
  // stands on, so that it is told from the text's own characters at a glance.
  const QColor text = colours.color(QPalette::Text);
  const QColor selectedText = colours.color(QPalette::HighlightedText);
  const QColor box = ui::Mix(colours.color(QPalette::Base), text, 0.18);
  const QColor selectedBox = ui::SetOff(colours.color(QPalette::Highlight), 0.4, selectedText);
  std::int64_t x = 0;
  for (std::size_t i = line.start; i < line.end && x / 64 < area.width(); ++i) {
    const auto code = static_cast<std::uint8_t>(codes[i]);
    if (codepage::IsStandIn(code)) {
      const int left = area.left() + static_cast<int>(x / 64);
      const int right = area.left() + static_cast<int>((x + advances[code]) / 64);
      const bool inSelection = selected.Holds(i);
      painter.fillRect(QRect(left + 1, top + 1, std::max(1, right - left - 1), lineHeight - 2),
                       inSelection ? selectedBox : box);
    }
    x += advances[code];
  }

  // The glyphs, in runs of one face and one colour; the stand-ins as
  // outlines, filled and stroked.
  QList<quint32> indexes;
  QList<QPointF> positions;
  int runFont = -1;
  QColor runColour;
  const QPointF origin(area.left(), top + table.Ascent());
  const auto flush = [&] {
    if (indexes.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(table.Fonts()[static_cast<std::size_t>(runFont)]);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.setPen(runColour);
    painter.drawGlyphRun(origin, run);
    indexes.clear();
    positions.clear();
  };
  x = 0;
  for (std::size_t i = line.start; i < line.end && x / 64 < area.width(); ++i) {
    const auto code = static_cast<std::uint8_t>(codes[i]);
    const MemoGlyphs::Glyph& glyph = table.GlyphOf(code);
    const QColor& colour = selected.Holds(i) ? selectedText : text;
    if (!glyph.outline.isEmpty()) {
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing);
      painter.translate(origin + QPointF(static_cast<qreal>(x) / 64, 0));
      painter.fillPath(glyph.outline, colour);
      painter.strokePath(glyph.outline, QPen(colour, kStandInStroke));
      painter.restore();
    } else if (glyph.font >= 0) {
      if (glyph.font != runFont || colour != runColour) {
        flush();
        runFont = glyph.font;
        runColour = colour;
      }
      indexes.append(glyph.index);
      positions.append(QPointF(static_cast<qreal>(x) / 64, 0));
    }
    x += advances[code];
  }
  flush();
}

void MemoRenderer::PaintUnderline(QPainter& painter, std::string_view codes,
                                  const LineWrap::Line& line, Span span, const QRect& area, int top,
                                  const QPalette& colours) const {
  const std::size_t start = std::max(span.start, line.start);
  const std::size_t end = std::min(span.end, line.end);
  if (start >= end) return;
  const qreal left =
      area.left() + static_cast<qreal>(XOf(glyphs_.Advances(), codes, line, start)) / 64;
  const qreal right =
      area.left() + static_cast<qreal>(XOf(glyphs_.Advances(), codes, line, end)) / 64;
  const qreal y = top + glyphs_.Ascent() + underlinePos_;
  painter.fillRect(QRectF(left, y, right - left, underlineWidth_), colours.color(QPalette::Text));
}

void MemoRenderer::PaintCursor(QPainter& painter, QRect cursor, const QPalette& colours) const {
  painter.fillRect(cursor, colours.color(QPalette::Text));
}

}  // namespace quillmar::memo
