#pragma once

// The tab order: each control's place among its siblings, kept on the widget
// itself, and the order in which Tab visits a window's controls, parent by
// parent.

#include <QList>
#include <QWidget>

namespace quillmar::forms {

void SetTabOrder(QWidget& widget, int order);

// The controls Tab visits in `window`, in order, whether or not they can
// take the focus right now: those with a tab order, and in place of one
// that holds such controls, its controls in their order.
QList<QWidget*> TabStops(const QWidget& window);

// The widget that takes the focus for a stop: a radio group's checked button.
QWidget* FocusTarget(QWidget* stop);

// Whether a widget can take the focus by Tab right now.
bool CanTakeFocus(const QWidget* widget);

}  // namespace quillmar::forms
