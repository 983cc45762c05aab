#pragma once

#include <QPoint>
#include <QRect>

namespace quillmar::forms {

// Where a window whose frame is `frame` goes on a screen whose area free of
// panels is `available`: where it is if it fits; otherwise moved just
// enough to fit, and where it is larger than the area, with its top left
// (the title bar and the first controls) in the area's top left.
QPoint FitOnScreen(const QRect& frame, const QRect& available);

}  // namespace quillmar::forms
