#include "TForm.h"

#include <QKeyEvent>

#include "Accessibility.h"
#include "TBitBtn.h"
#include "TabOrder.h"
#include "WindowFit.h"

namespace quillmar::forms {

TForm::TForm(QWidget* parent) : QWidget(parent) {
  RegisterAccessibility();
  new WindowFit(*this, WindowFit::Placement::AsGiven);  // a child of the window
}

TForm::~TForm() = default;

QList<QWidget*> TForm::TabStops() const { return forms::TabStops(*this); }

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
    QWidget* target = FocusTarget(stops[i]);
    if (CanTakeFocus(target)) {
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
    if ((button->*role)() && CanTakeFocus(button)) return button;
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
    QWidget* target = FocusTarget(stop);
    if (CanTakeFocus(target)) {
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
