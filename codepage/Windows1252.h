#pragma once

// The program's code page: Windows-1252, each of its 256 codes shown as one
// visible character. A code whose own character shows as nothing, as
// something else, or as a box no one can tell from another has a stand-in:
// a symbol no text of the code page holds, which reads back as that code.
// Plain C++, so that programs without Qt map text the same way.

#include <cstdint>

namespace quillmar::codepage {

// The character that shows one code on its own.
char16_t ShownAs(std::uint8_t code);
// Whether that character is a stand-in rather than the code's own.
bool IsStandIn(std::uint8_t code);
// The code of a character of the Basic Multilingual Plane, the code's own
// character and its stand-in alike; -1 where Windows-1252 has none. Line
// breaks are the caller's to turn into CR LF.
int CodeOf(char16_t character);

}  // namespace quillmar::codepage
