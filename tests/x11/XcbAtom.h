#pragma once

// The X atom of a name, or XCB_ATOM_NONE.

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

inline xcb_atom_t XcbAtom(xcb_connection_t* connection, const char* name) {
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return result;
}
