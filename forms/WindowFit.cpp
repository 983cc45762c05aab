#include "WindowFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include "FormScale.h"
#include "FrameExtents.h"
#include "ScreenFit.h"

namespace quillmar::forms {

WindowFit::WindowFit(QWidget& window, Placement placement)
    : QObject(&window), window_(window), placement_(placement) {
  window.installEventFilter(this);
}

WindowFit::~WindowFit() = default;

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) {
    if (event->type() == QEvent::Expose) framedAsQtSays();
    return false;
  }
  switch (event->type()) {
    case QEvent::Show:
      if (!shown_) {
        shown_ = true;
        given_ = window_.pos();
        firstShown();
      }
      break;
    case QEvent::Move:
    case QEvent::WindowActivate:
      if (shown_) framedAsQtSays();
      break;
    default:
      break;
  }
  return false;
}

void WindowFit::firstShown() {
  QWindow* handle = window_.windowHandle();
  if (!handle) return;
  extents_ = new FrameExtents(*handle, [this](QMargins frame) { framed(frame); });
  if (!extents_->Watching()) {
    delete extents_;
    extents_ = nullptr;
    // Qt learns of the frame by events to the window's handle, where it
    // does not know it already.
    handle->installEventFilter(this);
    framedAsQtSays();
  }
  if (!framed_) fit(guessedFrame());
}

QMargins WindowFit::Frame() const { return framed_ ? fittedFrame_ : QMargins(); }

QMargins WindowFit::guessedFrame() const {
  // The frame of the window this one belongs to, where that is framed: the
  // same window manager frames both.
  if (const QWidget* parent = window_.parentWidget()) {
    const auto* fit =
        parent->window()->findChild<WindowFit*>(QString(), Qt::FindDirectChildrenOnly);
    if (fit && !fit->Frame().isNull()) return fit->Frame();
    if (const QWindow* handle = parent->window()->windowHandle()) {
      const QMargins frame = handle->frameMargins();
      if (!frame.isNull()) return frame;
    }
  }
  // A title bar and borders, as window managers draw them, rather too large
  // than too small.
  const int border = 6;
  return {border, window_.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border, border,
          border};
}

void WindowFit::framedAsQtSays() {
  if (extents_ || framed_ || !window_.windowHandle()) return;
  const QMargins frame = window_.windowHandle()->frameMargins();
  if (frame.isNull() || frame.left() < 0 || frame.top() < 0 || frame.right() < 0 ||
      frame.bottom() < 0)
    return;
  framed(frame);
}

void WindowFit::framed(QMargins frame) {
  // Once only: later the window is where the user wants it.
  if (framed_) return;
  framed_ = true;
  if (extents_) {
    extents_->deleteLater();
    extents_ = nullptr;
  }
  if (frame != fittedFrame_) fit(frame);
}

QScreen* WindowFit::screen() const {
  if (const QWidget* parent = window_.parentWidget();
      parent && placement_ == Placement::OverParent) {
    return parent->window()->screen();
  }
  QScreen* given = QGuiApplication::screenAt(given_);
  return given ? given : window_.screen();
}

void WindowFit::fit(QMargins frame) {
  const QScreen* screen = this->screen();
  if (!screen) return;
  fittedFrame_ = frame;
  if (!scale_) scale_ = std::make_unique<FormScale>(window_);
  const QRect area = UsableArea(screen->availableGeometry(), screen->devicePixelRatio());
  double factor = FitFactor(scale_->DesignSize(), frame, area.size());
  // Sizes are rounded, and a layout can hold the window larger than its
  // design in proportion (a text that takes more lines when narrower): then
  // smaller still, a few times, as the fonts' sizes do not shrink quite in
  // proportion.
  for (int tries = 0; tries < 4; ++tries) {
    if (factor != scale_->Factor()) scale_->Apply(factor);
    const QSize size = window_.size().expandedTo(window_.minimumSize());
    const double room = FitFactor(size, frame, area.size());
    if (room >= 1.0) break;
    factor *= room;
  }
  const QSize outer = window_.size().grownBy(frame);
  QPoint wanted = given_;
  if (const QWidget* parent = window_.parentWidget();
      parent && placement_ == Placement::OverParent) {
    const QRect over = parent->window()->frameGeometry();
    wanted = over.center() - QPoint(outer.width() / 2, outer.height() / 2);
  }
  const QPoint fitted = FitOnScreen(QRect(wanted, outer), area);
  window_.setGeometry(QRect(fitted + QPoint(frame.left(), frame.top()), window_.size()));
}

}  // namespace quillmar::forms
