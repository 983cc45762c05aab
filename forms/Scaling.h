#pragma once

// Sizes made larger or smaller by one factor, the same way wherever a window
// is laid out in proportion.

#include <QFont>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace quillmar::forms {

inline int Scaled(int value, double factor) {
  return static_cast<int>(std::lround(value * factor));
}

// Edges, not sizes, are rounded, so that rectangles that meet meet when scaled too.
inline QRect Scaled(const QRect& rect, double factor) {
  const int left = Scaled(rect.left(), factor);
  const int top = Scaled(rect.top(), factor);
  return {left, top, Scaled(rect.left() + rect.width(), factor) - left,
          Scaled(rect.top() + rect.height(), factor) - top};
}

// A font's size in pixels is a whole number; in points, it need not be.
inline QFont Scaled(QFont font, double factor) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, Scaled(font.pixelSize(), factor)));
  } else if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * factor);
  }
  return font;
}

}  // namespace quillmar::forms
