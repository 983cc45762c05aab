#include "MemoGlyphs.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "SingleByteText.h"

namespace quillmar::memo {
namespace {

// The glyph run Qt itself would draw for one character, fallback fonts included.
QGlyphRun glyphRunOf(QChar character, const QFont& font) {
  QTextLayout layout(QString(character), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  return runs.isEmpty() ? QGlyphRun() : runs.front();
}

}  // namespace

MemoGlyphs::MemoGlyphs(const QFont& font) {
  // Stand-ins come from whatever face has them, in its regular weight: the
  // faces that have these pictures have no bold one.
  QFont standInFont = font;
  standInFont.setWeight(QFont::Normal);
  // Whole pixels above and below the baseline, as Qt's own text fields lay out lines.
  const QFontMetricsF metrics(font);
  ascent_ = static_cast<int>(std::ceil(metrics.ascent()));
  lineHeight_ = std::max(1, ascent_ + static_cast<int>(std::ceil(metrics.descent())));

  for (std::size_t code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    const QChar shown(codepage::ShownAs(byte));
    const QGlyphRun run = glyphRunOf(shown, codepage::IsStandIn(byte) ? standInFont : font);
    if (run.glyphIndexes().isEmpty()) {
      // Nothing to draw (a space, as some layouts leave it out): only its width.
      advances_[code] =
          static_cast<std::int32_t>(std::lround(QFontMetricsF(font).horizontalAdvance(shown) * 64));
      glyphs_[code].font = -1;
      continue;
    }
    const QRawFont raw = run.rawFont();
    auto found = std::find(fonts_.begin(), fonts_.end(), raw);
    if (found == fonts_.end()) found = fonts_.insert(fonts_.end(), raw);
    Glyph& glyph = glyphs_[code];
    glyph.font = static_cast<int>(found - fonts_.begin());
    glyph.index = run.glyphIndexes().front();
    if (codepage::IsStandIn(byte)) glyph.outline = raw.pathForGlyph(glyph.index);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(run.glyphIndexes());
    advances_[code] = static_cast<std::int32_t>(std::lround(advances.front().x() * 64));
  }
}

}  // namespace quillmar::memo
