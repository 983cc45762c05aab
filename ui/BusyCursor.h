#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>

namespace quillmar::ui {

// Shows the busy cursor while the window works on something that can take a
// noticeable time, such as a text of megabytes. Until the work is done the
// window handles no events, so the change is sent to the display at once by
// a pass through the event loop that leaves keys and clicks waiting: a key
// pressed meanwhile must reach its control after the work, never in the
// middle of it.
class BusyCursor {
 public:
  BusyCursor() {
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace quillmar::ui
