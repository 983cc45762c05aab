#include "TForm.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>

#include "TBitBtn.h"
#include "TRadioGroup.h"
#include "TabOrder.h"

namespace quillmar::forms {
namespace {

bool canTakeFocus(const QWidget* widget) {
  return widget && widget->isEnabled() && widget->isVisibleTo(widget->window()) &&
         (widget->focusPolicy() & Qt::TabFocus);
}

// A radio group is reached through its checked button.
QWidget* focusTarget(QWidget* stop) {
  if (auto* group = qobject_cast<TRadioGroup*>(stop)) return group->FocusButton();
  return stop;
}

void collectTabStops(const QWidget* parent, QList<QWidget*>& stops) {
  QList<QWidget*> controls;
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && HasTabOrder(*widget)) controls.append(widget);
  }
  std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
    return TabOrderOf(*a) < TabOrderOf(*b);
  });
  for (QWidget* control : controls) {
    const bool holdsControls = std::any_of(
        control->children().begin(), control->children().end(), [](const QObject* child) {
          const auto* widget = qobject_cast<const QWidget*>(child);
          return widget && HasTabOrder(*widget);
        });
    if (holdsControls) {
      collectTabStops(control, stops);
    } else {
      stops.append(control);
    }
  }
}

}  // namespace

TForm::TForm(QWidget* parent) : QWidget(parent) {}

QList<QWidget*> TForm::TabStops() const {
  QList<QWidget*> stops;
  collectTabStops(this, stops);
  return stops;
}

bool TForm::focusNextPrevChild(bool next) {
  const QList<QWidget*> stops = TabStops();
  if (stops.isEmpty()) return false;
  const QWidget* focused = focusWidget();
  qsizetype current = -1;
  for (qsizetype i = 0; i < stops.size(); ++i) {
    if (focused && (stops[i] == focused || stops[i]->isAncestorOf(focused))) current = i;
  }
  const qsizetype n = stops.size();
  const qsizetype step = next ? 1 : n - 1;
  qsizetype i = current < 0 ? (next ? n - 1 : 0) : current;
  for (qsizetype tried = 0; tried < n; ++tried) {
    i = (i + step) % n;
    QWidget* target = focusTarget(stops[i]);
    if (canTakeFocus(target)) {
      target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

TBitBtn* TForm::firstButton(bool (TBitBtn::*role)() const) const {
  // findChildren() walks depth first in creation order, which decides between
  // several buttons of one role.
  for (TBitBtn* button : findChildren<TBitBtn*>()) {
    if ((button->*role)() && canTakeFocus(button)) return button;
  }
  return nullptr;
}

void TForm::keyPressEvent(QKeyEvent* event) {
  // Reached only by keys that the focused control left alone.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  TBitBtn* button = nullptr;
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    button = firstButton(&TBitBtn::IsDefault);
  } else if (plain && event->key() == Qt::Key_Escape) {
    button = firstButton(&TBitBtn::IsCancel);
  }
  if (!button) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  button->click();
}

bool TForm::focusFirst() {
  for (QWidget* stop : TabStops()) {
    QWidget* target = focusTarget(stop);
    if (canTakeFocus(target)) {
      target->setFocus(Qt::ActiveWindowFocusReason);
      return true;
    }
  }
  return false;
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shown_) {
    shown_ = true;
    focusFirst();
  }
}

}  // namespace quillmar::forms
