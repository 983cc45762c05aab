#include "Utf8Text.h"

#include <array>
#include <cstring>

#include "Windows1252.h"

namespace quillmar::codepage {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Writes the UTF-8 of `c` at `at`; returns where it ends.
char* putUtf8(char32_t c, char* at) {
  if (c < 0x80) {
    *at++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *at++ = static_cast<char>(0xC0 | (c >> 6));
    *at++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *at++ = static_cast<char>(0xE0 | (c >> 12));
    *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *at++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return at;
}

}  // namespace

void Utf8ToCodes::character(char32_t c, char*& out) {
  // Qt drops a byte-order mark that opens the text.
  const bool bom = atStart_ && c == 0xFEFF;
  atStart_ = false;
  if (!bom) out += codes_.Put(c, out);
}

void Utf8ToCodes::replacePending(char*& out) {
  illFormed_ += static_cast<std::size_t>(pending_);
  for (; pending_ > 0; --pending_) character(kReplacement, out);
  missing_ = 0;
}

void Utf8ToCodes::Map(std::string_view text, bool last, std::string& codes) {
  const std::size_t before = codes.size();
  // At most two codes a byte (a line break); the pending bytes of a piece
  // before are one each.
  codes.resize(before + 2 * text.size() + 4);
  char* out = codes.data() + before;
  for (const char byte : text) {
    const auto b = static_cast<unsigned char>(byte);
    if (missing_ > 0) {
      if (b >= lowest_ && b <= highest_) {
        partial_ = (partial_ << 6) | (b & 0x3F);
        ++pending_;
        lowest_ = 0x80;
        highest_ = 0xBF;
        if (--missing_ == 0) {
          pending_ = 0;
          ++wide_;
          character(partial_, out);
        }
        continue;
      }
      // An ill-formed sequence: each of its bytes is one replacement, and
      // this byte starts afresh.
      replacePending(out);
    }
    if (b < 0x80) {
      character(b, out);
      continue;
    }
    // The lead bytes, with the range of the byte after each: no overlong
    // form, no surrogate, nothing beyond U+10FFFF.
    lowest_ = 0x80;
    highest_ = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      missing_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      missing_ = 2;
      if (b == 0xE0) lowest_ = 0xA0;
      if (b == 0xED) highest_ = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      missing_ = 3;
      if (b == 0xF0) lowest_ = 0x90;
      if (b == 0xF4) highest_ = 0x8F;
    } else {
      ++illFormed_;
      character(kReplacement, out);
      continue;
    }
    partial_ = b & (0x7F >> (missing_ + 1));
    pending_ = 1;
  }
  if (last) replacePending(out);
  codes.resize(static_cast<std::size_t>(out - codes.data()));
}

bool IsUtf8Text(std::string_view bytes) {
  Utf8ToCodes decode;
  std::string codes;
  decode.Map(bytes, false, codes);
  return decode.IllFormedBytes() == 0 && decode.WideCharacters() > 0;
}

namespace {

// The UTF-8 of the character that shows each code on its own, and its length.
struct ShownUtf8 {
  std::array<std::array<char, 4>, 256> bytes{};
  std::array<std::uint8_t, 256> length{};
};

const ShownUtf8& shownUtf8() {
  static const ShownUtf8 table = [] {
    ShownUtf8 made;
    for (std::size_t code = 0; code < 256; ++code) {
      char* begin = made.bytes[code].data();
      const char* end = putUtf8(ShownAs(static_cast<std::uint8_t>(code)), begin);
      made.length[code] = static_cast<std::uint8_t>(end - begin);
    }
    return made;
  }();
  return table;
}

}  // namespace

void CodesToUtf8::Map(std::string_view codes, bool last, std::string& text) {
  const ShownUtf8& table = shownUtf8();
  const std::size_t start = text.size();
  // Three bytes at most a code, and as many for a CR held from the piece
  // before; a code's bytes are stored four at a time.
  text.resize_and_overwrite(start + 3 * codes.size() + 4, [&](char* out, std::size_t) {
    char* at = out + start;
    const auto show = [&at](char16_t c) { at = putUtf8(c, at); };
    for (const char c : codes) {
      const auto code = static_cast<std::uint8_t>(c);
      // A CR may pair with the code after it; every other code shows alone.
      if (code == '\r' || characters_.Holding()) {
        characters_.Put(code, show);
        continue;
      }
      std::memcpy(at, table.bytes[code].data(), 4);
      at += table.length[code];
    }
    if (last) characters_.End(show);
    return static_cast<std::size_t>(at - out);
  });
}

}  // namespace quillmar::codepage
