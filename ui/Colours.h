#pragma once

// Colours worked out from a palette, so that what they mark stays legible
// whatever the palette.

#include <QColor>

namespace quillmar::ui {

// The contrast ratio of two colours as WCAG defines it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// `from` moved the fraction `amount` of the way to `to`.
QColor Mix(const QColor& from, const QColor& to, double amount);

// `background` moved the fraction `amount` away from `ink`: darker where the
// ink is light, lighter where it is dark, so that the ink gains contrast.
QColor SetOff(const QColor& background, double amount, const QColor& ink);

}  // namespace quillmar::ui
