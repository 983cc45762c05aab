#pragma once

// The characters a keyword is made of: digits and capitals, as the window's
// keyword field takes them, a small letter typed there becoming its capital.
// The field, the filter's -k and the analysis's default all hold to it.

#include <cstdint>
#include <string_view>

namespace quillmar {

// In the order a keyword character steps through them: digits, then capitals.
inline constexpr std::string_view kKeywordCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The keyword character that `code` gives where it is typed: a digit or a
// capital as it is, a small letter as its capital; 0 for any other code.
std::uint8_t KeywordCharacter(std::uint8_t code);

}  // namespace quillmar
