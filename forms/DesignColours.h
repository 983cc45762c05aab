#pragma once

// The colours a form description gives its controls, kept up against the
// application's palette as it is now and whenever it changes: a system
// colour (clBtnFace, clWindowText) is the palette's own, and a fixed colour
// (clRed, clMaroon) stays exactly as designed unless the palette is dark,
// where it moves just enough toward white to reach a contrast of 4.5:1
// against the background it is drawn on.

#include <QColor>
#include <QPalette>

class QWidget;

namespace quillmar::forms {

// A colour as a description names it: fixed, or one of the system's.
struct DesignColour {
  QColor fixed;
  QPalette::ColorRole system = QPalette::NoRole;
};

void SetTextColour(QWidget& widget, const DesignColour& colour);
void SetBackgroundColour(QWidget& widget, const DesignColour& colour);

// `designed`, moved just enough toward white or black, whichever it has
// more contrast with, to reach 4.5:1 against `background`.
QColor Legible(const QColor& designed, const QColor& background);

}  // namespace quillmar::forms
