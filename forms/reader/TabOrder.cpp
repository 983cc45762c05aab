#include "TabOrder.h"

#include <QRadioButton>
#include <algorithm>

#include "TRadioGroup.h"

namespace quillmar::forms {
namespace {

constexpr const char* kTabOrderProperty = "TabOrder";

bool hasTabOrder(const QObject* object) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return widget && widget->property(kTabOrderProperty).isValid();
}

int tabOrderOf(const QWidget* widget) { return widget->property(kTabOrderProperty).toInt(); }

void collectTabStops(const QWidget& parent, QList<QWidget*>& stops) {
  QList<QWidget*> controls;
  for (QObject* child : parent.children()) {
    if (hasTabOrder(child)) controls.append(static_cast<QWidget*>(child));
  }
  std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
    return tabOrderOf(a) < tabOrderOf(b);
  });
  for (QWidget* control : controls) {
    const QObjectList& children = control->children();
    if (std::any_of(children.begin(), children.end(), hasTabOrder)) {
      collectTabStops(*control, stops);
    } else {
      stops.append(control);
    }
  }
}

}  // namespace

void SetTabOrder(QWidget& widget, int order) { widget.setProperty(kTabOrderProperty, order); }

QList<QWidget*> TabStops(const QWidget& window) {
  QList<QWidget*> stops;
  collectTabStops(window, stops);
  return stops;
}

QWidget* FocusTarget(QWidget* stop) {
  if (auto* group = qobject_cast<TRadioGroup*>(stop)) return group->FocusButton();
  return stop;
}

bool CanTakeFocus(const QWidget* widget) {
  return widget && widget->isEnabled() && widget->isVisibleTo(widget->window()) &&
         (widget->focusPolicy() & Qt::TabFocus);
}

}  // namespace quillmar::forms
