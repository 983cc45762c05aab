#include "SingleByteText.h"

#include "SingleByteVectors.h"

namespace quillmar::codepage {
namespace {

bool isLineBreak(char16_t c) { return c == u'\r' || c == u'\n' || c == 0x2028 || c == 0x2029; }

// Where the vector units stop, the plain loop maps one character; after a
// line break it goes on until this many characters have passed without
// another: a text of many short lines would otherwise start the vector
// units again for every line, at a cost greater than the line's.
constexpr std::size_t kVectorRestart = 16;

}  // namespace

std::string toSingleByte(QStringView text) {
  const auto* in = reinterpret_cast<const char16_t*>(text.utf16());
  const auto n = static_cast<std::size_t>(text.size());
  std::string bytes;
  // Room for every character turning into CR LF; only what is written is
  // ever touched, and nothing is cleared first. (The library's first version
  // of this call may offer more room than asked for: the size returned is
  // the one written.)
  bytes.resize_and_overwrite(2 * n, [&](char* out, std::size_t) {
    std::size_t used = 0;
    for (std::size_t i = 0; i < n;) {
      const std::size_t mapped = VectorToCodes(in + i, n - i, out + used);
      i += mapped;
      used += mapped;
      for (std::size_t sinceBreak = kVectorRestart - 1; i < n && sinceBreak < kVectorRestart;
           ++sinceBreak) {
        const char16_t c = in[i++];
        if (isLineBreak(c)) {
          if (c == u'\r' && i < n && in[i] == u'\n') ++i;
          out[used++] = '\r';
          out[used++] = '\n';
          sinceBreak = 0;
        } else if (QChar::isHighSurrogate(c) && i < n && QChar::isLowSurrogate(in[i])) {
          ++i;  // a character beyond the plane is one character, and has no code
          out[used++] = '?';
        } else {
          const int code = CodeOf(c);
          out[used++] = static_cast<char>(code < 0 ? '?' : code);
        }
      }
    }
    return used;
  });
  return bytes;
}

QString fromSingleByte(std::string_view text) {
  QString shown(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  auto* out = reinterpret_cast<char16_t*>(shown.data());
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const std::size_t mapped = VectorToShown(in + i, n - i, out);
    i += mapped;
    out += mapped;
    for (std::size_t sinceBreak = kVectorRestart - 1; i < n && sinceBreak < kVectorRestart;
         ++sinceBreak) {
      if (in[i] == '\r' && i + 1 < n && in[i + 1] == '\n') {
        *out++ = u'\n';
        i += 2;
        sinceBreak = 0;
      } else {
        *out++ = ShownAs(in[i++]);
      }
    }
  }
  shown.truncate(reinterpret_cast<QChar*>(out) - shown.data());
  return shown;
}

QString fromSingleByteLine(std::string_view text) {
  QString shown(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* out = shown.data();
  for (const char code : text) *out++ = QChar(ShownAs(static_cast<std::uint8_t>(code)));
  return shown;
}

}  // namespace quillmar::codepage
