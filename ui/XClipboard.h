#pragma once

#include <memory>
#include <string_view>

#include "SelectionBytes.h"
#include "XSelectionOwner.h"
#include "XcbLink.h"

namespace quillmar::ui {

// X's CLIPBOARD and PRIMARY for long texts: offered without a copy and sent
// in pieces as they are made, read in pieces as they come, as UTF-8 both
// ways. Qt's own clipboard serves everything else.
class XClipboard {
 public:
  // The program's, where it runs on X11 and reaches the display; else null.
  static XClipboard* Instance();

  // Takes the selection for `bytes`; false where the server would not give it.
  bool Offer(XSelection selection, std::shared_ptr<const SelectionBytes> bytes);
  // What this program offers as the selection, while it is still the owner.
  std::shared_ptr<const SelectionBytes> Offered(XSelection selection);

  enum class Outcome {
    Read,     // all of it went to the receiver
    NotUtf8,  // no owner, or one that offers no UTF-8
    Failed,   // the owner stopped on the way; what came is incomplete
  };
  // Reads the selection from its owner in another program. It waits for
  // the owner, as a paste does.
  Outcome Read(XSelection selection, SelectionReceiver& receiver);

 private:
  XClipboard(std::unique_ptr<XcbLink> link, std::unique_ptr<XSelectionOwner> owner);
  xcb_atom_t atomOf(XSelection selection);
  // The next event for the link's window of `type` that `wanted` accepts,
  // or null after `patience` without one.
  template <typename Event, typename Wanted>
  XcbOwned<Event> await(std::uint8_t type, Wanted wanted);

  // A part of the paste property's value as read.
  struct PropertySlice {
    std::string_view bytes;
    xcb_atom_t type;
    std::size_t rest;  // the bytes still to come
  };
  // Reads the link's paste property in slices, handing each to slice(),
  // then deletes it.
  template <typename Slice>
  bool readProperty(Slice slice);

  std::unique_ptr<XcbLink> link_;
  std::unique_ptr<XSelectionOwner> owner_;
};

}  // namespace quillmar::ui
