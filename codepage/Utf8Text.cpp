#include "Utf8Text.h"

#include "Windows1252.h"

namespace quillmar::codepage {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(char32_t c, std::string& text) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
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

void CodesToUtf8::Map(std::string_view codes, bool last, std::string& text) {
  text.reserve(text.size() + codes.size() + codes.size() / 2);
  const auto show = [&text](char16_t c) { appendUtf8(c, text); };
  for (std::size_t i = 0; i < codes.size();) {
    // Printable ASCII shows as itself: a run of it goes over whole.
    std::size_t run = i;
    while (run < codes.size() && codes[run] >= ' ' && codes[run] < '\x7F') ++run;
    if (run > i && !characters_.Holding()) {
      text.append(codes.substr(i, run - i));
      i = run;
    } else {
      characters_.Put(static_cast<std::uint8_t>(codes[i++]), show);
    }
  }
  if (last) characters_.End(show);
}

}  // namespace quillmar::codepage
