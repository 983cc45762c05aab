#pragma once

// The glyph and advance of each of the 256 codes in a memo's font, found
// once per font. A memo then lays out and draws its text from this table
// alone: no shaping of the text itself, so that any amount of text costs
// only what is visible of it.

#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <array>
#include <cstdint>
#include <vector>

#include "LineWrap.h"

namespace quillmar::memo {

class MemoGlyphs {
 public:
  struct Glyph {
    int font = -1;  // index into Fonts(), -1 for nothing to draw
    quint32 index = 0;
    // A stand-in's outline, drawn with a stroke of its own: the faces that
    // have the stand-ins draw them in thin lines, too faint to tell apart.
    QPainterPath outline;
  };

  explicit MemoGlyphs(const QFont& font);

  const Glyph& GlyphOf(std::uint8_t code) const { return glyphs_[code]; }
  const std::vector<QRawFont>& Fonts() const { return fonts_; }
  // Advances in 1/64 pixel.
  const LineWrap::Advances& Advances() const { return advances_; }
  int Ascent() const { return ascent_; }
  int LineHeight() const { return lineHeight_; }

 private:
  std::array<Glyph, 256> glyphs_{};
  std::vector<QRawFont> fonts_;
  LineWrap::Advances advances_{};
  int ascent_ = 0;
  int lineHeight_ = 1;
};

}  // namespace quillmar::memo
