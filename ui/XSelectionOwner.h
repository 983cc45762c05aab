#pragma once

#include <xcb/xcb.h>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "SelectionBytes.h"
#include "XcbLink.h"

namespace quillmar::ui {

enum class XSelection { Clipboard, Primary };

// Serves the texts this program offers as X's CLIPBOARD and PRIMARY, on a
// thread and connection of its own: a reader is served while the window
// works, and each piece is made while the reader takes the one before.
class XSelectionOwner {
 public:
  // Null where the display cannot be reached.
  static std::unique_ptr<XSelectionOwner> Start();
  // Hands the clipboard to a clipboard manager where the desktop has one,
  // so that it outlives the program, then stops serving.
  ~XSelectionOwner();
  XSelectionOwner(const XSelectionOwner&) = delete;
  XSelectionOwner& operator=(const XSelectionOwner&) = delete;

  // Takes the selection at `time`, the server's, for `bytes`; false where
  // the server would not give it. Called from any thread: X sends the
  // requests to the connection that took the selection, which is this one's.
  bool Take(XSelection selection, std::shared_ptr<const SelectionBytes> bytes,
            xcb_timestamp_t time);
  // What this program offers as the selection, while it is still the owner.
  std::shared_ptr<const SelectionBytes> Held(XSelection selection) const;
  // Whether the server, asked over `connection`, has this one as the owner:
  // it knows of another program's taking the selection before this one's
  // thread hears of it.
  bool Owns(xcb_connection_t* connection, XSelection selection) const;

 private:
  struct Holding {
    std::shared_ptr<const SelectionBytes> bytes;
    xcb_timestamp_t since = XCB_CURRENT_TIME;
  };
  // One text going out to a reader in pieces (INCR), one piece each time the
  // reader has taken the one before.
  struct Transfer {
    xcb_atom_t type = XCB_ATOM_NONE;
    std::unique_ptr<SelectionPieces> pieces;
    std::string next;
    bool ended = false;
    XcbLink::Clock::time_point stalledAfter;
  };
  using TransferKey = std::pair<xcb_window_t, xcb_atom_t>;  // the reader's window and property
  // Where a reader wants a form of the text: a property of its window.
  struct Destination {
    xcb_window_t reader;
    xcb_atom_t property;
  };

  // `wake`: a pipe's ends, which stop the thread.
  XSelectionOwner(std::unique_ptr<XcbLink> link, std::array<int, 2> wake);
  void serve();
  void handOverClipboard();
  void handle(const xcb_generic_event_t& event);
  void answer(const xcb_selection_request_event_t& request);
  bool convert(const Destination& to, xcb_atom_t target, const Holding& held);
  bool convertEach(const Destination& to, const Holding& held);
  bool sendText(const Destination& to, xcb_atom_t target, const SelectionBytes& bytes);
  void sendNextPiece(const TransferKey& reader);
  void preparePiece(Transfer& transfer) const;
  void forget(xcb_window_t reader);
  void dropStalled();
  std::size_t pieceSize() const;
  int slotOf(xcb_atom_t selection) const;

  std::unique_ptr<XcbLink> link_;
  std::array<xcb_atom_t, 2> selectionAtoms_{};
  mutable std::mutex heldMutex_;
  std::array<Holding, 2> held_;
  std::map<TransferKey, Transfer> transfers_;
  int wakeRead_;
  int wakeWrite_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace quillmar::ui
