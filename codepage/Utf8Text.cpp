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

void Utf8ToCodes::character(char32_t c, std::string& codes) {
  // Any line break, a lone CR or LF or the Unicode separators, is CR LF.
  const bool lf = c == '\n';
  if (afterCr_ && lf) {
    afterCr_ = false;
    return;
  }
  afterCr_ = c == '\r';
  if (c == '\r' || lf || c == 0x2028 || c == 0x2029) {
    codes += "\r\n";
    return;
  }
  const int code = c < 0x10000 ? codepage::CodeOf(static_cast<char16_t>(c)) : -1;
  codes += static_cast<char>(code < 0 ? '?' : code);
}

void Utf8ToCodes::Map(std::string_view text, bool last, std::string& codes) {
  codes.reserve(codes.size() + text.size() + text.size() / 8);
  for (const char byte : text) {
    const auto b = static_cast<unsigned char>(byte);
    if (missing_ > 0) {
      if ((b & 0xC0) == 0x80) {
        partial_ = (partial_ << 6) | (b & 0x3F);
        if (--missing_ == 0) {
          const bool valid = partial_ >= lowest_ && partial_ <= 0x10FFFF &&
                             !(partial_ >= 0xD800 && partial_ <= 0xDFFF);
          character(valid ? partial_ : kReplacement, codes);
        }
        continue;
      }
      // A sequence cut short is one replacement; the byte starts afresh.
      missing_ = 0;
      character(kReplacement, codes);
    }
    if (b < 0x80) {
      character(b, codes);
    } else if (b >= 0xC2 && b <= 0xDF) {
      partial_ = b & 0x1F;
      missing_ = 1;
      lowest_ = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      partial_ = b & 0x0F;
      missing_ = 2;
      lowest_ = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      partial_ = b & 0x07;
      missing_ = 3;
      lowest_ = 0x10000;
    } else {
      character(kReplacement, codes);
    }
  }
  if (last && missing_ > 0) {
    missing_ = 0;
    character(kReplacement, codes);
  }
}

void CodesToUtf8::Map(std::string_view codes, bool last, std::string& text) {
  text.reserve(text.size() + codes.size() + codes.size() / 2);
  std::size_t i = 0;
  if (heldCr_) {
    heldCr_ = false;
    if (!codes.empty() && codes[0] == '\n') {
      text += '\n';
      i = 1;
    } else if (!codes.empty() || last) {
      appendUtf8(codepage::ShownAs('\r'), text);
    } else {
      heldCr_ = true;
      return;
    }
  }
  for (; i < codes.size(); ++i) {
    const auto code = static_cast<std::uint8_t>(codes[i]);
    if (code == '\r') {
      if (i + 1 < codes.size()) {
        if (codes[i + 1] == '\n') {
          text += '\n';
          ++i;
          continue;
        }
      } else if (!last) {
        heldCr_ = true;  // its LF may open the next piece
        continue;
      }
    }
    appendUtf8(codepage::ShownAs(code), text);
  }
}

}  // namespace quillmar::codepage
