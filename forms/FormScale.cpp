#include "FormScale.h"

#include <QLayout>

#include "Scaling.h"

namespace quillmar::forms {
namespace {

bool placedByLayout(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  return parent && parent->layout() && parent->layout()->indexOf(&widget) >= 0;
}

}  // namespace

FormScale::FormScale(QWidget& form) : form_(form) {
  QList<QWidget*> widgets{&form};
  widgets += form.findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    // The window's font is always its own here, so that its controls
    // inherit the smaller one where it has none of its own.
    design_.push_back({widget, widget->geometry(), widget == &form || !placedByLayout(*widget),
                       widget == &form || widget->testAttribute(Qt::WA_SetFont), widget->font()});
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
    if (design.widget && design.ownFont) design.widget->setFont(Scaled(design.font, factor));
  }
  for (const Design& design : design_) {
    if (design.widget) design.widget->setStyle(style_);  // none: the application's own again
  }
  // A window's layout holds it at least as large as its controls need: as
  // they need now, before it is given its size.
  if (QLayout* layout = form_.layout()) layout->activate();
  for (const Design& design : design_) {
    QWidget* widget = design.widget;
    if (!widget || !design.placed) continue;
    if (widget->isWindow()) {
      // Measured from its own corner, as its controls are.
      widget->resize(Scaled(QRect(QPoint(), design.geometry.size()), factor).size());
    } else {
      widget->setGeometry(Scaled(design.geometry, factor));
    }
  }
  delete old;
}

}  // namespace quillmar::forms
