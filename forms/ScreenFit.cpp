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

}  // namespace quillmar::forms
