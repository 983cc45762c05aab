#pragma once

// The program's code page: Windows-1252, each of its 256 codes shown as one
// visible character. A code whose own character shows as nothing, as
// something else, or as a box no one can tell from another has a stand-in:
// a symbol no text of the code page holds, which reads back as that code.
// Plain C++, so that programs without Qt map text the same way.

#include <cstdint>

namespace quillmar::codepage {

// The stand-ins, for the plain mapping and its vector loops alike. Each
// control code below 0x20 shows as its picture, U+2400 on (␀ ␁ … ␟) ...
inline constexpr std::uint8_t kControlCodes = 0x20;
inline constexpr char16_t kControlPictures = 0x2400;

// ... and each of these codes as its own: DEL as its picture, the five
// codes Windows-1252 leaves undefined as APL quads, each with its own mark,
// the no-break space as the shouldered open box and the soft hyphen as a
// double hyphen. Every stand-in is in FreeMono.
struct StandIn {
  std::uint8_t code;
  char16_t shown;
};
inline constexpr StandIn kOtherStandIns[] = {
    {0x7F, 0x2421},  // ␡
    {0x81, 0x2338},  // ⌸
    {0x8D, 0x2339},  // ⌹
    {0x8F, 0x233A},  // ⌺
    {0x90, 0x236F},  // ⍯
    {0x9D, 0x2370},  // ⍰
    {0xA0, 0x237D},  // ⍽
    {0xAD, 0x2E17},  // ⸗
};

// The stand-in of `code`, or 0 where the code shows as its own character.
constexpr char16_t StandInOf(std::uint8_t code) {
  if (code < kControlCodes) return static_cast<char16_t>(kControlPictures + code);
  for (const StandIn& standIn : kOtherStandIns) {
    if (standIn.code == code) return standIn.shown;
  }
  return 0;
}

// The character that shows one code on its own.
char16_t ShownAs(std::uint8_t code);
// Whether that character is a stand-in rather than the code's own.
bool IsStandIn(std::uint8_t code);
// The code of a character of the Basic Multilingual Plane, the code's own
// character and its stand-in alike; -1 where Windows-1252 has none. Line
// breaks are the caller's to turn into CR LF.
int CodeOf(char16_t character);

}  // namespace quillmar::codepage
