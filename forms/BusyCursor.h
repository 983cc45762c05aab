#pragma once

#include <QGuiApplication>

namespace quillmar::forms {

// Shows the busy cursor while the window works on something that can take a
// noticeable time, such as a text of megabytes. The display is told at once:
// until the work is done the window handles no events, and the cursor change
// would otherwise wait with them.
class BusyCursor {
 public:
  BusyCursor() {
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    QGuiApplication::sync();
  }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace quillmar::forms
