#include "XcbLink.h"

#include <poll.h>

#include <cstdlib>
#include <string>

namespace quillmar::ui {

void FreeWithStd::operator()(void* pointer) const { std::free(pointer); }

std::unique_ptr<XcbLink> XcbLink::Open() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return nullptr;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_window_t window = xcb_generate_id(connection);
  // Property changes tell the time, and the pieces of a selection read or sent.
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  return std::unique_ptr<XcbLink>(new XcbLink(connection, window));
}

XcbLink::XcbLink(xcb_connection_t* connection, xcb_window_t window)
    : connection_(connection), window_(window) {
  // Counted in four-byte units; BIG-REQUESTS raises it where the server has it.
  const std::size_t units = xcb_get_maximum_request_length(connection);
  largestRequest_ = units * 4;
}

XcbLink::~XcbLink() {
  xcb_destroy_window(connection_, window_);
  xcb_disconnect(connection_);
}

xcb_atom_t XcbLink::Atom(std::string_view name) {
  const std::string key(name);
  if (const auto known = atoms_.find(key); known != atoms_.end()) return known->second;
  const auto cookie =
      xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data());
  const XcbOwned<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection_, cookie, nullptr));
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  atoms_.emplace(key, atom);
  return atom;
}

xcb_timestamp_t XcbLink::ServerTime() {
  const xcb_atom_t stamp = Atom("QUILLMAR_TIME");
  // Appending nothing changes no property, yet the server tells of it with its time.
  xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window_, stamp, XCB_ATOM_STRING, 8, 0,
                      nullptr);
  const Clock::time_point until = Clock::now() + std::chrono::seconds(10);
  while (const XcbEvent event = NextEvent(until)) {
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
    if (notify->window == window_ && notify->atom == stamp) return notify->time;
  }
  return XCB_CURRENT_TIME;
}

XcbEvent XcbLink::NextEvent(Clock::time_point until, int wake) {
  for (;;) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) return XcbEvent(event);
    if (xcb_flush(connection_) <= 0 || xcb_connection_has_error(connection_)) return nullptr;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return nullptr;
    pollfd watched[2] = {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {wake, POLLIN, 0}};
    const int ready =
        poll(watched, wake >= 0 ? 2 : 1, static_cast<int>(std::min<long long>(left, 60'000)));
    if (ready > 0 && wake >= 0 && (watched[1].revents & POLLIN)) return nullptr;
  }
}

}  // namespace quillmar::ui
