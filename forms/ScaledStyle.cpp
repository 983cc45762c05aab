#include "ScaledStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#include "Scaling.h"

namespace quillmar::forms {
namespace {

// A group's option as at its design size: its rectangle, at the origin, and
// its caption's measures, both undone by the factor.
template <typename Option>
Option atDesign(const Option& option, const QWidget* widget, double factor) {
  Option design(option);
  design.rect = QRect(0, 0, Scaled(option.rect.width(), 1 / factor),
                      Scaled(option.rect.height(), 1 / factor));
  if (widget) design.fontMetrics = QFontMetrics(Scaled(widget->font(), 1 / factor));
  return design;
}

}  // namespace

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

QSize ScaledStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                    const QSize& contents, const QWidget* widget) const {
  const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
  switch (type) {
    case CT_PushButton:
    case CT_ComboBox:
    case CT_LineEdit: {
      // The text is already smaller; what the style adds around it shrinks
      // too. A list box keeps a least height of its own for its text, and
      // the width for its arrow, which the style draws at its own size.
      const auto around = [this](int whole, int inner) {
        return inner + Scaled(whole - inner, factor_);
      };
      if (type != CT_ComboBox) {
        return {around(size.width(), contents.width()), around(size.height(), contents.height())};
      }
      const int text =
          option ? std::min(contents.height(), option->fontMetrics.height()) : contents.height();
      return {size.width(), around(size.height(), text)};
    }
    default:
      return size;
  }
}

QRect ScaledStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl part, const QWidget* widget) const {
  const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !group ||
      (part != SC_GroupBoxFrame && part != SC_GroupBoxContents)) {
    return QProxyStyle::subControlRect(control, option, part, widget);
  }
  const QStyleOptionGroupBox design = atDesign(*group, widget, factor_);
  return Scaled(QProxyStyle::subControlRect(control, &design, part, widget), factor_)
      .translated(option->rect.topLeft());
}

void ScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  if (element != PE_FrameGroupBox || !frame) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  painter->save();
  painter->translate(option->rect.topLeft());
  painter->scale(factor_, factor_);
  const QStyleOptionFrame design = atDesign(*frame, widget, factor_);
  QProxyStyle::drawPrimitive(element, &design, painter, widget);
  painter->restore();
}

}  // namespace quillmar::forms
