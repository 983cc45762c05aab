#include "ScaledStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>

namespace quillmar::forms {

// A style of its own kind beneath: a proxy owns the style it wraps, and the
// application's style is not ours to give.
ScaledStyle::ScaledStyle(double factor)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), factor_(factor) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  const int size = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_ButtonIconSize:
    case PM_SmallIconSize:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
    case PM_ButtonMargin:
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
      return size > 0 ? std::max(1, static_cast<int>(std::lround(size * factor_))) : size;
    default:
      return size;
  }
}

}  // namespace quillmar::forms
