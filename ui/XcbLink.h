#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace quillmar::ui {

struct FreeWithStd {
  void operator()(void* pointer) const;
};
// What xcb hands over: events and replies, freed with std::free.
template <typename T>
using XcbOwned = std::unique_ptr<T, FreeWithStd>;
using XcbEvent = XcbOwned<xcb_generic_event_t>;

// A connection of its own to the X server, with a window that nobody sees,
// for moving selections between programs: Qt's connection is read by Qt's
// event thread, and its own clipboard converts every text to UTF-16 and
// sends it in pieces it cannot overlap with their reading.
class XcbLink {
 public:
  using Clock = std::chrono::steady_clock;

  // Null where the display named by DISPLAY cannot be reached.
  static std::unique_ptr<XcbLink> Open();
  ~XcbLink();
  XcbLink(const XcbLink&) = delete;
  XcbLink& operator=(const XcbLink&) = delete;

  xcb_connection_t* Connection() const { return connection_; }
  xcb_window_t Window() const { return window_; }
  xcb_atom_t Atom(std::string_view name);
  // The most bytes one request may carry.
  std::size_t LargestRequest() const { return largestRequest_; }

  // The server's time now, as a stamp for taking a selection: the rules of
  // X's selections ask for a real time, not CurrentTime. Events for this
  // window that come meanwhile are dropped.
  xcb_timestamp_t ServerTime();

  // The next event, or null once `until` has passed, the connection broke
  // or `wake` (a descriptor, unless -1) became readable.
  XcbEvent NextEvent(Clock::time_point until, int wake = -1);

 private:
  XcbLink(xcb_connection_t* connection, xcb_window_t window);

  xcb_connection_t* connection_;
  xcb_window_t window_;
  std::size_t largestRequest_;
  std::unordered_map<std::string, xcb_atom_t> atoms_;
};

}  // namespace quillmar::ui
