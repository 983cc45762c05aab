#pragma once

// The filter's text mode: UTF-8 in and out, mapped exactly as the window
// maps pasted text. The window receives a paste as Qt decodes UTF-8; this
// decodes it the same way: a byte-order mark that opens the text is dropped,
// and every byte of an ill-formed sequence (cut short, overlong, a surrogate,
// beyond U+10FFFF, a stray continuation byte) is one U+FFFD. The characters
// then become codes by the rules the window uses (CharacterCodes.h), and
// codes come out as the window shows them, the stand-ins included. Both
// directions take their input in pieces of any size and carry what a piece
// leaves open (a character split between pieces, a CR whose LF may come
// next) to the next.

#include <cstdint>
#include <string>
#include <string_view>

#include "CharacterCodes.h"

namespace quillmar::codepage {

// UTF-8 -> codes.
class Utf8ToCodes {
 public:
  // Appends the codes of `text` to `codes`; `last` says no more text follows.
  void Map(std::string_view text, bool last, std::string& codes);
  // So far: the bytes of ill-formed sequences, and the characters of more
  // than one byte.
  std::size_t IllFormedBytes() const { return illFormed_; }
  std::size_t WideCharacters() const { return wide_; }

 private:
  void character(char32_t c, char*& out);
  void replacePending(char*& out);

  CharactersToCodes codes_;
  char32_t partial_ = 0;      // the bits of a character begun but not finished
  int pending_ = 0;           // how many bytes of it have come
  int missing_ = 0;           // its continuation bytes still to come
  unsigned char lowest_ = 0;  // the range its next byte must fall in
  unsigned char highest_ = 0;
  bool atStart_ = true;  // no character has come yet
  std::size_t illFormed_ = 0;
  std::size_t wide_ = 0;
};

// Whether `bytes` read as UTF-8 hold characters of more than one byte and
// no ill-formed sequence (but one that the end cuts short): text, as --text
// writes it, rather than the bytes of a single-byte code page.
bool IsUtf8Text(std::string_view bytes);

// Codes -> UTF-8, as a memo shows them: CR LF as a line break.
class CodesToUtf8 {
 public:
  void Map(std::string_view codes, bool last, std::string& text);

 private:
  CodesToCharacters characters_;  // holds a CR at the end of a piece, which the next may pair
};

}  // namespace quillmar::codepage
