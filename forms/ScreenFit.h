#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillmar::forms {

// Where a window whose frame is `frame` goes on a screen whose area free of
// panels is `available`: where it is if it fits; otherwise moved just
// enough to fit, and where it is larger than the area, with its top left
// (the title bar and the first controls) in the area's top left.
QPoint FitOnScreen(const QRect& frame, const QRect& available);

// How much smaller than its design a window of client size `design` must be
// laid out for its frame (the window manager's `borders` around it, which
// keep their size) to fit into `available`: 1 where it fits as designed.
double FitFactor(QSize design, QMargins borders, QSize available);

// The part of a screen's free area `available` (in Qt's pixels) that a
// window's frame may fill at the screen's `devicePixelRatio` and still lie
// whole on it in the screen's own pixels. At a ratio other than 1, Qt rounds
// the area's size, the frame's sides, the window's place and its size each
// to a whole pixel, of its own or of the screen's: together they can carry
// the frame's edge past the area's by part of one of its pixels, never more.
QRect UsableArea(const QRect& available, double devicePixelRatio);

}  // namespace quillmar::forms
