#include "Windows1252.h"

#include <array>
#include <memory>

namespace quillmar::codepage {
namespace {

constexpr std::int16_t kNoCode = -1;

// Windows-1252 0x80-0x9F. The five codes it leaves undefined keep their C1
// value, as Windows itself maps them.
constexpr std::array<char16_t, 32> kHighCodes = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t characterOf(std::uint8_t code) {
  return code >= 0x80 && code < 0xA0 ? kHighCodes[code - 0x80] : code;
}

constexpr std::array<char16_t, 256> kShownAs = [] {
  std::array<char16_t, 256> table{};
  for (std::size_t code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    table[code] = StandInOf(byte) ? StandInOf(byte) : characterOf(byte);
  }
  return table;
}();

const std::array<std::int16_t, 0x10000>& codesOfCharacters() {
  static const auto table = [] {
    auto codes = std::make_unique<std::array<std::int16_t, 0x10000>>();
    codes->fill(kNoCode);
    for (int code = 0; code < 256; ++code) {
      const auto byte = static_cast<std::uint8_t>(code);
      (*codes)[characterOf(byte)] = static_cast<std::int16_t>(code);
      if (StandInOf(byte)) (*codes)[StandInOf(byte)] = static_cast<std::int16_t>(code);
    }
    return codes;
  }();
  return *table;
}

}  // namespace

char16_t ShownAs(std::uint8_t code) { return kShownAs[code]; }

bool IsStandIn(std::uint8_t code) { return StandInOf(code) != 0; }

int CodeOf(char16_t character) { return codesOfCharacters()[character]; }

}  // namespace quillmar::codepage
