#include "BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace quillmar::ui {
namespace {

// Hands requests that wait in the connection to the display server over at
// once; they would otherwise go out only when the event loop next waits.
void flushDisplayConnection() {
#if QT_CONFIG(xcb)
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    if (xcb_connection_t* connection = x11->connection()) xcb_flush(connection);
  }
#endif
}

}  // namespace

BusyCursor::BusyCursor() {
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  flushDisplayConnection();
}

BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace quillmar::ui
