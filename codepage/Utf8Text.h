#pragma once

// The filter's text mode: UTF-8 in and out, mapped exactly as the window
// maps text: Windows-1252 with CR LF line breaks, '?' for a character the
// code page cannot hold, and every code shown as the window shows it, the
// stand-ins included. Both directions take their input in pieces of any
// size and carry what a piece leaves open (a character split between
// pieces, a CR whose LF may come next) to the next.

#include <cstdint>
#include <string>
#include <string_view>

namespace quillmar::codepage {

// UTF-8 -> codes.
class Utf8ToCodes {
 public:
  // Appends the codes of `text` to `codes`; `last` says no more text follows.
  void Map(std::string_view text, bool last, std::string& codes);

 private:
  void character(char32_t c, std::string& codes);

  char32_t partial_ = 0;  // the bits of a character begun but not finished
  int missing_ = 0;       // its continuation bytes still to come
  char32_t lowest_ = 0;   // the least a character of its length may be
  bool afterCr_ = false;  // the last character was a CR, whose LF would join it
};

// Codes -> UTF-8, as a memo shows them: CR LF as a line break.
class CodesToUtf8 {
 public:
  void Map(std::string_view codes, bool last, std::string& text);

 private:
  bool heldCr_ = false;  // a CR at the end of a piece, which the next may pair
};

}  // namespace quillmar::codepage
