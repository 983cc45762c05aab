#pragma once

// WCAG's contrast ratio of two colours, worked out here apart from the
// program's own, so that the tests check the colours it chooses.

#include <QColor>
#include <algorithm>
#include <cmath>

namespace quillmar::testing {

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): either order gives the same
inline double contrast(QColor a, QColor b) {
  const auto luminance = [](QColor c) {
    const auto channel = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace quillmar::testing
