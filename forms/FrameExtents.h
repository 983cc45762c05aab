#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <functional>

class QWindow;

namespace quillmar::forms {

// The frame an X11 window manager draws around a window, as it announces
// it (_NET_FRAME_EXTENTS) once it has framed the window: `framed` hears it,
// in Qt's pixels, rounded up, from the event loop. Qt's own idea of the
// frame is worked out from the windows around the window and, while the
// window manager is still building the frame, can be wrong (even
// negative). Elsewhere than on X11 it does nothing.
class FrameExtents : public QObject, public QAbstractNativeEventFilter {
 public:
  FrameExtents(QWindow& window, std::function<void(QMargins)> framed);
  ~FrameExtents() override;

  // Whether it hears of the frame: only on X11.
  bool Watching() const { return atom_ != 0; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  void read();

  QWindow& window_;
  std::function<void(QMargins)> framed_;
  unsigned atom_ = 0;
};

}  // namespace quillmar::forms
