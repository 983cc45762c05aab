#include "XSelectionOwner.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace quillmar::ui {
namespace {

using Clock = XcbLink::Clock;

// A reader that takes no piece for this long has gone away without a word.
constexpr auto kStalled = std::chrono::seconds(30);
// How long the program waits at its end for a clipboard manager to take the clipboard.
constexpr auto kHandOver = std::chrono::seconds(5);
// Pieces of a megabyte keep the reader and this thread busy at once; a
// piece the size of the largest request leaves one waiting for the other.
constexpr std::size_t kPiece = std::size_t{1} << 20;

constexpr std::array<const char*, 2> kSelectionNames = {"CLIPBOARD", "PRIMARY"};
// The forms of text offered; TEXT lets the owner choose, and it chooses
// UTF-8. STRING is Latin-1, for programs older than UTF-8.
constexpr std::array<const char*, 4> kTextTargets = {"UTF8_STRING", "text/plain;charset=utf-8",
                                                     "TEXT", "STRING"};

// Pieces of UTF-8 as Latin-1, a character beyond it as '?', as Qt's own
// clipboard gives them. A piece holds whole characters.
class Latin1Pieces : public SelectionPieces {
 public:
  explicit Latin1Pieces(std::unique_ptr<SelectionPieces> utf8) : utf8_(std::move(utf8)) {}
  bool Next(std::size_t about, std::string& bytes) override {
    piece_.clear();
    if (!utf8_->Next(about, piece_)) return false;
    for (std::size_t at = 0; at < piece_.size();) {
      const auto lead = static_cast<unsigned char>(piece_[at]);
      const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      const bool latin1 = lead < 0x80 || lead == 0xC2 || lead == 0xC3;
      bytes += lead < 0x80 ? static_cast<char>(lead)
               : latin1    ? static_cast<char>(((lead & 0x03) << 6) |
                                            (static_cast<unsigned char>(piece_[at + 1]) & 0x3F))
                           : '?';
      at += length;
    }
    return true;
  }

 private:
  std::unique_ptr<SelectionPieces> utf8_;
  std::string piece_;
};

template <typename Event>
void sendEvent(xcb_connection_t* connection, xcb_window_t to, const Event& event) {
  // The wire form of every event is 32 bytes.
  char wire[32] = {};
  static_assert(sizeof(Event) <= sizeof(wire));
  std::memcpy(wire, &event, sizeof(Event));
  xcb_send_event(connection, 0, to, XCB_EVENT_MASK_NO_EVENT, wire);
}

}  // namespace

std::unique_ptr<XSelectionOwner> XSelectionOwner::Start() {
  std::unique_ptr<XcbLink> link = XcbLink::Open();
  if (!link) return nullptr;
  std::array<int, 2> wake{};
  if (pipe2(wake.data(), O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
  return std::unique_ptr<XSelectionOwner>(new XSelectionOwner(std::move(link), wake));
}

XSelectionOwner::XSelectionOwner(std::unique_ptr<XcbLink> link, std::array<int, 2> wake)
    : link_(std::move(link)), wakeRead_(wake[0]), wakeWrite_(wake[1]) {
  // Every atom the thread needs, known before it starts: the link's table is not shared.
  for (std::size_t slot = 0; slot < kSelectionNames.size(); ++slot)
    selectionAtoms_[slot] = link_->Atom(kSelectionNames[slot]);
  for (const char* name : kTextTargets) link_->Atom(name);
  for (const char* name : {"TARGETS", "TIMESTAMP", "INCR", "ATOM", "INTEGER", "MULTIPLE",
                           "CLIPBOARD_MANAGER", "SAVE_TARGETS", "QUILLMAR_SAVED"})
    link_->Atom(name);
  thread_ = std::thread([this] { serve(); });
}

XSelectionOwner::~XSelectionOwner() {
  stopping_ = true;
  const char wake = 1;
  [[maybe_unused]] const auto written = write(wakeWrite_, &wake, 1);
  thread_.join();
  close(wakeRead_);
  close(wakeWrite_);
}

bool XSelectionOwner::Take(XSelection selection, std::shared_ptr<const SelectionBytes> bytes,
                           xcb_timestamp_t time) {
  const auto slot = static_cast<std::size_t>(selection);
  {
    const std::scoped_lock lock(heldMutex_);
    held_[slot] = {std::move(bytes), time};
  }
  // The server says whether it took, and its answer comes after any loss
  // of the selection before.
  xcb_connection_t* connection = link_->Connection();
  xcb_set_selection_owner(connection, link_->Window(), selectionAtoms_[slot], time);
  const XcbOwned<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, selectionAtoms_[slot]), nullptr));
  if (owner && owner->owner == link_->Window()) return true;
  const std::scoped_lock lock(heldMutex_);
  if (held_[slot].since == time) held_[slot] = {};
  return false;
}

std::shared_ptr<const SelectionBytes> XSelectionOwner::Held(XSelection selection) const {
  const std::scoped_lock lock(heldMutex_);
  return held_[static_cast<std::size_t>(selection)].bytes;
}

bool XSelectionOwner::Owns(xcb_connection_t* connection, XSelection selection) const {
  const XcbOwned<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
      connection,
      xcb_get_selection_owner(connection, selectionAtoms_[static_cast<std::size_t>(selection)]),
      nullptr));
  return owner && owner->owner == link_->Window();
}

void XSelectionOwner::serve() {
  while (!stopping_) {
    const Clock::time_point until =
        transfers_.empty() ? Clock::now() + std::chrono::hours(1) : Clock::now() + kStalled;
    if (const XcbEvent event = link_->NextEvent(until, wakeRead_)) handle(*event);
    dropStalled();
    if (xcb_connection_has_error(link_->Connection())) return;
  }
  handOverClipboard();
}

void XSelectionOwner::handOverClipboard() {
  if (!Held(XSelection::Clipboard)) return;
  xcb_connection_t* connection = link_->Connection();
  const xcb_atom_t manager = link_->Atom("CLIPBOARD_MANAGER");
  const XcbOwned<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, manager), nullptr));
  if (!owner || owner->owner == XCB_NONE) return;
  // The manager asks for the clipboard's forms and text, served here as
  // ever, and says when it has them.
  xcb_convert_selection(connection, link_->Window(), manager, link_->Atom("SAVE_TARGETS"),
                        link_->Atom("QUILLMAR_SAVED"), XCB_CURRENT_TIME);
  const Clock::time_point until = Clock::now() + kHandOver;
  while (const XcbEvent event = link_->NextEvent(until)) {
    if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY &&
        reinterpret_cast<const xcb_selection_notify_event_t*>(event.get())->selection == manager)
      return;
    handle(*event);
  }
}

int XSelectionOwner::slotOf(xcb_atom_t selection) const {
  const auto found = std::find(selectionAtoms_.begin(), selectionAtoms_.end(), selection);
  return found == selectionAtoms_.end() ? -1 : static_cast<int>(found - selectionAtoms_.begin());
}

void XSelectionOwner::handle(const xcb_generic_event_t& event) {
  switch (event.response_type & 0x7f) {
    case 0: {
      // A reader's window that went away mid-transfer.
      const auto& error = reinterpret_cast<const xcb_generic_error_t&>(event);
      if (error.error_code == XCB_WINDOW) forget(error.resource_id);
      return;
    }
    case XCB_SELECTION_REQUEST:
      answer(reinterpret_cast<const xcb_selection_request_event_t&>(event));
      return;
    case XCB_SELECTION_CLEAR: {
      const auto& clear = reinterpret_cast<const xcb_selection_clear_event_t&>(event);
      const int slot = slotOf(clear.selection);
      if (slot < 0) return;
      const std::scoped_lock lock(heldMutex_);
      // Another program took it, unless this one has taken it again since.
      Holding& held = held_[static_cast<std::size_t>(slot)];
      if (held.since == XCB_CURRENT_TIME || held.since <= clear.time) held = {};
      return;
    }
    case XCB_PROPERTY_NOTIFY: {
      const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
      if (notify.state == XCB_PROPERTY_DELETE) sendNextPiece({notify.window, notify.atom});
      return;
    }
    case XCB_DESTROY_NOTIFY:
      forget(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
      return;
    default:
      return;
  }
}

void XSelectionOwner::answer(const xcb_selection_request_event_t& request) {
  // Readers from before the rules of X's selections name no property.
  const xcb_atom_t property = request.property != XCB_NONE ? request.property : request.target;
  const int slot = slotOf(request.selection);
  Holding held;
  if (slot >= 0) {
    const std::scoped_lock lock(heldMutex_);
    held = held_[static_cast<std::size_t>(slot)];
  }
  // A request from before the selection was taken is not for this text.
  const bool current = request.time == XCB_CURRENT_TIME || held.since == XCB_CURRENT_TIME ||
                       request.time >= held.since;
  const bool given = held.bytes && current &&
                     (request.target == link_->Atom("MULTIPLE")
                          ? convertEach({request.requestor, property}, held)
                          : convert({request.requestor, property}, request.target, held));
  xcb_selection_notify_event_t notify{};
  notify.response_type = XCB_SELECTION_NOTIFY;
  notify.time = request.time;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  notify.property = given ? property : xcb_atom_t{XCB_NONE};
  sendEvent(link_->Connection(), request.requestor, notify);
}

bool XSelectionOwner::convert(const Destination& to, xcb_atom_t target, const Holding& held) {
  const auto [reader, property] = to;
  xcb_connection_t* connection = link_->Connection();
  if (target == link_->Atom("TARGETS")) {
    std::vector<xcb_atom_t> targets = {link_->Atom("TARGETS"), link_->Atom("TIMESTAMP"),
                                       link_->Atom("MULTIPLE")};
    for (const char* name : kTextTargets) targets.push_back(link_->Atom(name));
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, reader, property, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(targets.size()), targets.data());
    return true;
  }
  if (target == link_->Atom("TIMESTAMP")) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, reader, property, XCB_ATOM_INTEGER, 32,
                        1, &held.since);
    return true;
  }
  const bool text = std::any_of(kTextTargets.begin(), kTextTargets.end(),
                                [&](const char* name) { return target == link_->Atom(name); });
  return text && sendText(to, target, *held.bytes);
}

bool XSelectionOwner::convertEach(const Destination& to, const Holding& held) {
  const auto [reader, property] = to;
  // The property holds pairs of a form and a property to put it in; a form
  // not given has its pair's form replaced by None.
  xcb_connection_t* connection = link_->Connection();
  const XcbOwned<xcb_get_property_reply_t> pairs(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, reader, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
      nullptr));
  if (!pairs || pairs->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(pairs.get()));
  std::vector<xcb_atom_t> answered(atoms, atoms + xcb_get_property_value_length(pairs.get()) / 4);
  for (std::size_t pair = 0; pair + 1 < answered.size(); pair += 2) {
    if (answered[pair] == link_->Atom("MULTIPLE") ||
        !convert({reader, answered[pair + 1]}, answered[pair], held))
      answered[pair] = XCB_NONE;
  }
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, reader, property, pairs->type, 32,
                      static_cast<std::uint32_t>(answered.size()), answered.data());
  return true;
}

bool XSelectionOwner::sendText(const Destination& to, xcb_atom_t target,
                               const SelectionBytes& bytes) {
  const auto [reader, property] = to;
  xcb_connection_t* connection = link_->Connection();
  const xcb_atom_t type = target == link_->Atom("TEXT") ? link_->Atom("UTF8_STRING") : target;
  std::unique_ptr<SelectionPieces> pieces = bytes.Read();
  if (target == XCB_ATOM_STRING) pieces = std::make_unique<Latin1Pieces>(std::move(pieces));
  Transfer transfer{type, std::move(pieces), {}, false, Clock::now() + kStalled};
  if (bytes.MostSize() <= pieceSize()) {
    while (transfer.pieces->Next(pieceSize(), transfer.next)) {
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, reader, property, type, 8,
                        static_cast<std::uint32_t>(transfer.next.size()), transfer.next.data());
    return true;
  }
  const TransferKey key{reader, property};
  if (transfers_.count(key)) return false;  // one text at a time into one property
  // The reader deletes the property each time it has taken a piece.
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, reader, XCB_CW_EVENT_MASK, &events);
  const auto least = static_cast<std::uint32_t>(
      std::min<std::size_t>(bytes.LeastSize(), std::numeric_limits<std::uint32_t>::max()));
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, reader, property, link_->Atom("INCR"), 32,
                      1, &least);
  preparePiece(transfer);
  transfers_.emplace(key, std::move(transfer));
  return true;
}

void XSelectionOwner::preparePiece(Transfer& transfer) const {
  transfer.next.clear();
  while (!transfer.ended && transfer.next.size() < pieceSize() / 2)
    transfer.ended = !transfer.pieces->Next(pieceSize() - transfer.next.size(), transfer.next);
}

void XSelectionOwner::sendNextPiece(const TransferKey& reader) {
  const auto found = transfers_.find(reader);
  if (found == transfers_.end()) return;
  Transfer& transfer = found->second;
  // An empty piece ends the text.
  const bool last = transfer.next.empty();
  xcb_change_property(link_->Connection(), XCB_PROP_MODE_REPLACE, reader.first, reader.second,
                      transfer.type, 8, static_cast<std::uint32_t>(transfer.next.size()),
                      transfer.next.data());
  if (last) {
    transfers_.erase(found);
    if (std::none_of(transfers_.begin(), transfers_.end(),
                     [&](const auto& other) { return other.first.first == reader.first; })) {
      const std::uint32_t none = XCB_EVENT_MASK_NO_EVENT;
      xcb_change_window_attributes(link_->Connection(), reader.first, XCB_CW_EVENT_MASK, &none);
    }
    return;
  }
  // Sent off first, so that the reader takes it while the next is made.
  xcb_flush(link_->Connection());
  transfer.stalledAfter = Clock::now() + kStalled;
  preparePiece(transfer);
}

void XSelectionOwner::forget(xcb_window_t reader) {
  std::erase_if(transfers_, [&](const auto& transfer) { return transfer.first.first == reader; });
}

void XSelectionOwner::dropStalled() {
  const Clock::time_point now = Clock::now();
  std::erase_if(transfers_,
                [&](const auto& transfer) { return transfer.second.stalledAfter < now; });
}

std::size_t XSelectionOwner::pieceSize() const {
  // Room for the request's own header within the largest request.
  return std::min(kPiece, link_->LargestRequest() - 64);
}

}  // namespace quillmar::ui
