#include "XClipboard.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

namespace quillmar::ui {
namespace {

// How long a paste waits for the owner's answer, and then for each piece.
constexpr auto kPatience = std::chrono::seconds(10);

// The time of the user's latest key, click or motion as Qt passes it on:
// a selection is taken at the time of the event that takes it, as Qt's own
// clipboard takes it, so that neither takes the selection back from the
// other with an older time.
class LatestEventTime : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
      case XCB_KEY_PRESS:
      case XCB_KEY_RELEASE:
      case XCB_BUTTON_PRESS:
      case XCB_BUTTON_RELEASE:
      case XCB_MOTION_NOTIFY:
        // These share their layout, the time included.
        time = reinterpret_cast<const xcb_key_press_event_t*>(event)->time;
        break;
      case XCB_ENTER_NOTIFY:
      case XCB_LEAVE_NOTIFY:
        time = reinterpret_cast<const xcb_enter_notify_event_t*>(event)->time;
        break;
      case XCB_PROPERTY_NOTIFY:
        time = reinterpret_cast<const xcb_property_notify_event_t*>(event)->time;
        break;
      default:
        break;
    }
    return false;
  }
  xcb_timestamp_t time = XCB_CURRENT_TIME;
};

LatestEventTime latest;

}  // namespace

XClipboard* XClipboard::Instance() {
  static const std::unique_ptr<XClipboard> clipboard = []() -> std::unique_ptr<XClipboard> {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    std::unique_ptr<XcbLink> link = XcbLink::Open();
    std::unique_ptr<XSelectionOwner> owner = XSelectionOwner::Start();
    if (!link || !owner) return nullptr;
    QCoreApplication::instance()->installNativeEventFilter(&latest);
    return std::unique_ptr<XClipboard>(new XClipboard(std::move(link), std::move(owner)));
  }();
  return clipboard.get();
}

XClipboard::XClipboard(std::unique_ptr<XcbLink> link, std::unique_ptr<XSelectionOwner> owner)
    : link_(std::move(link)), owner_(std::move(owner)) {}

xcb_atom_t XClipboard::atomOf(XSelection selection) {
  return selection == XSelection::Clipboard ? link_->Atom("CLIPBOARD")
                                            : xcb_atom_t{XCB_ATOM_PRIMARY};
}

bool XClipboard::Offer(XSelection selection, std::shared_ptr<const SelectionBytes> bytes) {
  // Before the first event (a program's own start), the server's time now.
  const xcb_timestamp_t time = latest.time != XCB_CURRENT_TIME ? latest.time : link_->ServerTime();
  return owner_->Take(selection, std::move(bytes), time);
}

std::shared_ptr<const SelectionBytes> XClipboard::Offered(XSelection selection) {
  if (!owner_->Owns(link_->Connection(), selection)) return nullptr;
  return owner_->Held(selection);
}

template <typename Event, typename Wanted>
XcbOwned<Event> XClipboard::await(std::uint8_t type, Wanted wanted) {
  const XcbLink::Clock::time_point until = XcbLink::Clock::now() + kPatience;
  while (XcbEvent event = link_->NextEvent(until)) {
    if ((event->response_type & 0x7f) != type) continue;
    if (wanted(*reinterpret_cast<const Event*>(event.get())))
      return XcbOwned<Event>(reinterpret_cast<Event*>(event.release()));
  }
  return nullptr;
}

XClipboard::Outcome XClipboard::Read(XSelection selection, SelectionReceiver& receiver) {
  xcb_connection_t* connection = link_->Connection();
  const xcb_window_t window = link_->Window();
  const xcb_atom_t property = link_->Atom("QUILLMAR_PASTE");
  const xcb_atom_t incr = link_->Atom("INCR");
  const xcb_atom_t selectionAtom = atomOf(selection);
  xcb_delete_property(connection, window, property);
  xcb_convert_selection(connection, window, selectionAtom, link_->Atom("UTF8_STRING"), property,
                        XCB_CURRENT_TIME);
  const auto notify = await<xcb_selection_notify_event_t>(
      XCB_SELECTION_NOTIFY, [&](const auto& event) { return event.selection == selectionAtom; });
  if (!notify || notify->property == XCB_NONE) return notify ? Outcome::NotUtf8 : Outcome::Failed;

  bool incremental = false;
  bool first = true;
  const bool read = readProperty([&](const PropertySlice& slice) {
    const auto [bytes, type, rest] = slice;
    if (std::exchange(first, false)) {
      incremental = type == incr;
      // An owner sending in pieces may tell the least size the text comes to.
      std::uint32_t least = 0;
      if (incremental && bytes.size() >= sizeof(least))
        std::memcpy(&least, bytes.data(), sizeof(least));
      if (least > 0 || !incremental) receiver.Expect(incremental ? least : bytes.size() + rest);
    }
    if (!incremental) receiver.Take(bytes, rest == 0);
  });
  if (!read) return Outcome::Failed;
  if (!incremental) return Outcome::Read;
  for (;;) {
    const auto arrived =
        await<xcb_property_notify_event_t>(XCB_PROPERTY_NOTIFY, [&](const auto& e) {
          return e.window == window && e.atom == property && e.state == XCB_PROPERTY_NEW_VALUE;
        });
    std::size_t pieceSize = 0;
    if (!arrived || !readProperty([&](const PropertySlice& slice) {
          pieceSize += slice.bytes.size();
          receiver.Take(slice.bytes, false);
        }))
      return Outcome::Failed;
    // An empty piece ends the text.
    if (pieceSize == 0) {
      receiver.Take({}, true);
      return Outcome::Read;
    }
  }
}

template <typename Slice>
bool XClipboard::readProperty(Slice slice) {
  // A megabyte at a time, so that no reply holds a whole long text.
  constexpr std::uint32_t kUnits = (std::uint32_t{1} << 20) / 4;
  xcb_connection_t* connection = link_->Connection();
  const xcb_atom_t property = link_->Atom("QUILLMAR_PASTE");
  for (std::uint32_t offset = 0;; offset += kUnits) {
    const XcbOwned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, link_->Window(), property,
                                                XCB_GET_PROPERTY_TYPE_ANY, offset, kUnits),
                               nullptr));
    if (!reply) return false;
    slice(PropertySlice{
        std::string_view(static_cast<const char*>(xcb_get_property_value(reply.get())),
                         static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))),
        reply->type, std::size_t{reply->bytes_after}});
    if (reply->bytes_after == 0) break;
  }
  // Deleted once read, which asks an owner sending in pieces for the next.
  xcb_delete_property(connection, link_->Window(), property);
  return true;
}

}  // namespace quillmar::ui
