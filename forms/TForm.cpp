#include "TForm.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "Accessibility.h"
#include "FormScale.h"
#include "ScreenFit.h"
#include "TBitBtn.h"
#include "TabOrder.h"

namespace quillmar::forms {

TForm::TForm(QWidget* parent) : QWidget(parent) { RegisterAccessibility(); }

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
  if (!shown_) fitOnScreen(estimatedFrame());
  QWidget::showEvent(event);
  if (!shown_) {
    shown_ = true;
    focusFirst();
  }
}

bool TForm::event(QEvent* event) {
  // Once the window manager has framed the window, its real frame may be
  // larger than the estimate it was fitted with. Only then is it fitted
  // again: Qt's idea of a framed window's place can lag behind the window
  // manager's, and a move made on it could push the window off the screen.
  if (event->type() == QEvent::WindowActivate && !framed_) {
    framed_ = true;
    const QMargins real = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (real.left() + real.right() > fittedFrame_.left() + fittedFrame_.right() ||
        real.top() + real.bottom() > fittedFrame_.top() + fittedFrame_.bottom()) {
      fitOnScreen(real);
    }
  }
  return QWidget::event(event);
}

QMargins TForm::estimatedFrame() const {
  // Not framed yet: a title bar and borders, as window managers draw them,
  // rather too large than too small.
  const int border = 6;
  return {border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border, border, border};
}

void TForm::fitOnScreen(QMargins frame) {
  QScreen* screen = QGuiApplication::screenAt(pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  fittedFrame_ = frame;
  if (!scale_) scale_ = std::make_unique<FormScale>(*this);
  const double factor = FitFactor(scale_->DesignSize(), frame, screen->availableGeometry().size());
  if (factor != scale_->Factor()) scale_->Apply(factor);
  const QRect outer(pos(), size().grownBy(frame));
  const QPoint fitted = FitOnScreen(outer, screen->availableGeometry());
  if (fitted != pos()) move(fitted);
}

}  // namespace quillmar::forms
