#include "FrameExtents.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace quillmar::forms {
namespace {

#if QT_CONFIG(xcb)
xcb_connection_t* x11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}
#endif

}  // namespace

FrameExtents::FrameExtents(QWindow& window, std::function<void(QMargins)> framed)
    : QObject(&window), window_(window), framed_(std::move(framed)) {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = x11Connection();
  if (!connection) return;
  static const char kName[] = "_NET_FRAME_EXTENTS";
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
  if (!reply) return;
  atom_ = reply->atom;
  std::free(reply);
  QCoreApplication::instance()->installNativeEventFilter(this);
  // The window manager may have framed the window already.
  read();
#endif
}

FrameExtents::~FrameExtents() {
  if (atom_ != 0) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameExtents::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#if QT_CONFIG(xcb)
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  if (notify->atom == atom_ && notify->window == window_.winId()) read();
#else
  Q_UNUSED(eventType);
  Q_UNUSED(message);
#endif
  return false;
}

void FrameExtents::read() {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = x11Connection();
  if (!connection) return;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, static_cast<xcb_window_t>(window_.winId()), atom_,
                       XCB_ATOM_CARDINAL, 0, 4),
      nullptr);
  if (!reply) return;
  if (reply->format == 32 && reply->value_len == 4) {
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    // Left, right, top, bottom, in the screen's pixels.
    const double ratio = window_.devicePixelRatio();
    const auto inQt = [ratio](std::uint32_t pixels) {
      return static_cast<int>(std::ceil(pixels / ratio));
    };
    const QMargins frame(inQt(sides[0]), inQt(sides[2]), inQt(sides[1]), inQt(sides[3]));
    // Heard from the event loop, not from within the handling of X's events.
    QTimer::singleShot(0, this, [this, frame] { framed_(frame); });
  }
  std::free(reply);
#endif
}

}  // namespace quillmar::forms
