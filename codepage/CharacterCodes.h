#pragma once

// What the program reads from Unicode text and shows of its codes,
// character by character: the rules that the window's UTF-16 text and the
// filter's UTF-8 text share, so that both give the same codes for the same
// characters and show the same characters for the same codes. Plain C++.
//
// Reading:
// - A line break is CR, LF, U+2028 or U+2029, and becomes CR LF; an LF right
//   after a CR joins it into one line break.
// - A character Windows-1252 holds becomes its code; so does a stand-in
//   (Windows1252.h), which reads back as the code it stands for.
// - Any other character becomes '?': one '?' for a character beyond the
//   Basic Multilingual Plane, one for a lone surrogate, one for U+FFFD.
//
// Showing, as a memo shows a text:
// - The pair CR LF is one line break, '\n'.
// - Every other code, a lone CR or LF among them, is the character that
//   shows it on its own (ShownAs, Windows1252.h), a stand-in where it has one.

#include <cstddef>
#include <cstdint>

#include "Windows1252.h"

namespace quillmar::codepage {

// The code of a character the code page cannot hold.
inline constexpr char kUnmappable = '?';

constexpr bool IsLineBreak(char32_t c) {
  return c == U'\r' || c == U'\n' || c == 0x2028 || c == 0x2029;
}

// The codes of a text's characters, given one after another.
class CharactersToCodes {
 public:
  // Writes the codes of `c` to `out`, which has room for two; returns how many.
  std::size_t Put(char32_t c, char* out) {
    const bool joinsCr = afterCr_ && c == U'\n';
    afterCr_ = c == U'\r';
    if (joinsCr) return 0;
    if (IsLineBreak(c)) {
      out[0] = '\r';
      out[1] = '\n';
      return 2;
    }
    const int code = c < 0x10000 ? CodeOf(static_cast<char16_t>(c)) : -1;
    out[0] = code < 0 ? kUnmappable : static_cast<char>(code);
    return 1;
  }

  // Characters mapped elsewhere came in between, none of them a line break.
  void PassedOthers() { afterCr_ = false; }

 private:
  bool afterCr_ = false;  // the last character was a CR, whose LF would join it
};

// The characters of codes given one after another.
class CodesToCharacters {
 public:
  // Calls show(c) for each character that `code` completes: none for a CR,
  // whose LF may come next.
  template <typename Show>
  void Put(std::uint8_t code, Show&& show) {
    if (heldCr_) {
      heldCr_ = false;
      if (code == '\n') {
        show(u'\n');
        return;
      }
      show(ShownAs('\r'));
    }
    if (code == '\r') {
      heldCr_ = true;
      return;
    }
    show(ShownAs(code));
  }

  // The text ends: a CR held back is a code on its own.
  template <typename Show>
  void End(Show&& show) {
    if (heldCr_) show(ShownAs('\r'));
    heldCr_ = false;
  }

  // Whether a CR is held back, to be shown before anything that follows.
  bool Holding() const { return heldCr_; }

 private:
  bool heldCr_ = false;
};

}  // namespace quillmar::codepage
