#pragma once

// A control's tab order among its siblings, kept on the widget itself so that
// any window can walk its controls in tab order.

#include <QWidget>

namespace quillmar::forms {

inline constexpr const char* kTabOrderProperty = "TabOrder";

inline void SetTabOrder(QWidget& widget, int order) {
  widget.setProperty(kTabOrderProperty, order);
}
inline bool HasTabOrder(const QWidget& widget) {
  return widget.property(kTabOrderProperty).isValid();
}
inline int TabOrderOf(const QWidget& widget) { return widget.property(kTabOrderProperty).toInt(); }

}  // namespace quillmar::forms
