#pragma once

namespace quillmar::ui {

// Shows the busy cursor while the window works on something that can take a
// noticeable time, such as a text of megabytes. The window handles no
// events until the work is done, so the change is sent to the display
// straight away, without a pass through the event loop: such a pass could
// run a deferred deletion of the very menu or control whose handler started
// the work, and a key pressed meanwhile must reach its control after the
// work, never in the middle of it.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace quillmar::ui
