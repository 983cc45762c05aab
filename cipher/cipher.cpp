#include "cipher.h"

#include <stdexcept>

namespace quillmar {

std::uint8_t UpperAscii(std::uint8_t c) {
  return (c >= 'a' && c <= 'z') ? static_cast<std::uint8_t>(c - 32) : c;
}

std::uint8_t EncipherChar(std::uint8_t m, std::uint8_t k) {
  // Signed comparison: codes whose sum falls below 64 go negative and wrap.
  const int t = int{m} + int{k} - 64;
  const int code = t <= 90 ? t : t - 26;
  return static_cast<std::uint8_t>(code & 0xFF);
}

std::uint8_t DecipherChar(std::uint8_t m, std::uint8_t k) {
  // Unsigned 16-bit comparison: a negative difference wraps to a large value
  // and so takes the first branch, unlike enciphering.
  const auto u = static_cast<std::uint16_t>(int{m} - int{k} + 64);
  if (u >= 65) return static_cast<std::uint8_t>(u & 0xFF);
  return static_cast<std::uint8_t>((int{m} - int{k} + 90) & 0xFF);
}

namespace {

// One loop for both directions; the character rule is a template argument so
// that it is inlined into the loop.
template <std::uint8_t (*Transform)(std::uint8_t, std::uint8_t)>
std::string applyKeyword(std::string_view text, std::string_view keyword) {
  std::string result(text.size(), '\0');
  std::size_t keyPos = 0;
  for (std::size_t textPos = 0; textPos < text.size(); ++textPos) {
    if (keyPos == keyword.size()) keyPos = 0;
    const auto m = UpperAscii(static_cast<std::uint8_t>(text[textPos]));
    const auto k = static_cast<std::uint8_t>(keyword[keyPos++]);
    result[textPos] = static_cast<char>(Transform(m, k));
  }
  return result;
}

}  // namespace

std::string TransformText(std::string_view text, std::string_view keyword, CipherMode mode) {
  if (text.empty()) return {};
  if (keyword.empty()) throw std::invalid_argument("TransformText: the keyword is empty");
  return mode == CipherMode::Encipher ? applyKeyword<EncipherChar>(text, keyword)
                                      : applyKeyword<DecipherChar>(text, keyword);
}

}  // namespace quillmar
