#include "SingleByteText.h"

#include <array>

namespace quillmar::forms {
namespace {

constexpr char16_t kControlPictures = 0x2400;
constexpr char16_t kDeletePicture = 0x2421;
constexpr char16_t kParagraphSeparator = 0x2029;
constexpr char16_t kLineSeparator = 0x2028;

// Windows-1252 0x80-0x9F. The undefined codes keep their C1 value, as
// Windows itself maps them.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t shownAs(unsigned char code) {
  if (code < 0x20) return kControlPictures + code;
  if (code == 0x7F) return kDeletePicture;
  if (code >= 0x80 && code < 0xA0) return kHighControls[code - 0x80];
  return code;
}

constexpr std::array<char16_t, 256> kShownAs = [] {
  std::array<char16_t, 256> table{};
  for (int code = 0; code < 256; ++code) table[code] = shownAs(static_cast<unsigned char>(code));
  return table;
}();

// Returns the code for a character, or -1 where Windows-1252 has none.
int codeOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  if (c >= kControlPictures && c < kControlPictures + 0x20)
    return static_cast<int>(c - kControlPictures);
  if (c == kDeletePicture) return 0x7F;
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == c) return 0x80 + i;
  }
  return -1;
}

}  // namespace

char16_t ShownAs(std::uint8_t code) { return kShownAs[code]; }

bool IsStandIn(std::uint8_t code) {
  const char16_t shown = kShownAs[code];
  return (shown >= kControlPictures && shown <= kDeletePicture) || (shown >= 0x80 && shown < 0xA0);
}

std::string toSingleByte(QStringView text) {
  std::string bytes;
  // Room for line breaks that grow to CR LF, and for a memo's typing after a paste.
  const auto size = static_cast<std::size_t>(text.size());
  bytes.reserve(size + size / 8);
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    char32_t c = text[i].unicode();
    if (c == '\r' || c == '\n' || c == kParagraphSeparator || c == kLineSeparator) {
      if (c == '\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
      bytes += "\r\n";
      continue;
    }
    if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
      ++i;
    }
    const int code = codeOf(c);
    bytes += static_cast<char>(code < 0 ? '?' : code);
  }
  return bytes;
}

QString fromSingleByte(std::string_view text) {
  QString shown;
  shown.reserve(static_cast<qsizetype>(text.size()));
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    if (code == '\r' && i + 1 < n && text[i + 1] == '\n') {
      shown += u'\n';
      ++i;
    } else {
      shown += QChar(kShownAs[code]);
    }
  }
  return shown;
}

}  // namespace quillmar::forms
