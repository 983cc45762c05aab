#include "FormScale.h"

#include <QLayout>
#include <cmath>

namespace quillmar::forms {
namespace {

int scaled(int value, double factor) { return static_cast<int>(std::lround(value * factor)); }

QRect scaled(const QRect& rect, double factor) {
  // Edges, not sizes, are rounded, so that controls that meet in the design meet here too.
  const int left = scaled(rect.left(), factor);
  const int top = scaled(rect.top(), factor);
  return {left, top, scaled(rect.left() + rect.width(), factor) - left,
          scaled(rect.top() + rect.height(), factor) - top};
}

QFont scaled(QFont font, double factor) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, scaled(font.pixelSize(), factor)));
  } else if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * factor);
  }
  return font;
}

bool placedByLayout(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  return parent && parent->layout() && parent->layout()->indexOf(&widget) >= 0;
}

}  // namespace

FormScale::FormScale(QWidget& form) : form_(form) {
  QList<QWidget*> widgets{&form};
  widgets += form.findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    design_.push_back({widget, widget->geometry(), widget == &form || !placedByLayout(*widget),
                       widget->testAttribute(Qt::WA_SetFont), widget->font()});
  }
}

void FormScale::Apply(double factor) {
  factor_ = factor;
  const QPointer<ScaledStyle> old = style_;
  style_ = factor != 1.0 ? new ScaledStyle(factor) : nullptr;
  if (style_) style_->setParent(&form_);
  // Fonts first, parents before children, so that each control's own font
  // wins over the one it would inherit.
  for (const Design& design : design_) {
    if (design.widget && design.ownFont) design.widget->setFont(scaled(design.font, factor));
  }
  for (const Design& design : design_) {
    QWidget* widget = design.widget;
    if (!widget) continue;
    widget->setStyle(style_);  // none: the application's own again
    if (!design.placed) continue;
    if (widget->isWindow()) {
      widget->resize(scaled(design.geometry, factor).size());
    } else {
      widget->setGeometry(scaled(design.geometry, factor));
    }
  }
  delete old;
}

}  // namespace quillmar::forms
