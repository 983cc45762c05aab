#include "ScreenFit.h"

#include <algorithm>

namespace quillmar::forms {

QPoint FitOnScreen(const QRect& frame, const QRect& available) {
  // Into the area from its right and bottom first, then from its left and
  // top, so that a window too large for it keeps its top left in view.
  const int x = std::max(std::min(frame.x(), available.x() + available.width() - frame.width()),
                         available.x());
  const int y = std::max(std::min(frame.y(), available.y() + available.height() - frame.height()),
                         available.y());
  return {x, y};
}

double FitFactor(QSize design, QMargins borders, QSize available) {
  if (design.isEmpty()) return 1.0;
  const double width = available.width() - borders.left() - borders.right();
  const double height = available.height() - borders.top() - borders.bottom();
  return std::clamp(std::min(width / design.width(), height / design.height()), 0.1, 1.0);
}

QRect UsableArea(const QRect& available, double devicePixelRatio) {
  if (devicePixelRatio == 1.0) return available;
  return available.adjusted(1, 1, -1, -1);
}

}  // namespace quillmar::forms
