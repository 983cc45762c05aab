#include "SingleByteText.h"

#include "CharacterCodes.h"
#include "LargeBuffers.h"
#include "SingleByteVectors.h"

namespace quillmar::codepage {
namespace {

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
  bytes.resize_and_overwrite(2 * n, [&](char* out, std::size_t room) {
    simd::AdviseHugePages(out, room);
    std::size_t used = 0;
    CharactersToCodes codes;
    for (std::size_t i = 0; i < n;) {
      const std::size_t mapped = VectorToCodes(in + i, n - i, out + used);
      if (mapped > 0) codes.PassedOthers();
      i += mapped;
      used += mapped;
      for (std::size_t sinceBreak = kVectorRestart - 1; i < n && sinceBreak < kVectorRestart;
           ++sinceBreak) {
        char32_t c = in[i++];
        if (QChar::isHighSurrogate(c) && i < n && QChar::isLowSurrogate(in[i])) {
          c = QChar::surrogateToUcs4(static_cast<char16_t>(c), in[i++]);
        }
        used += codes.Put(c, out + used);
        if (IsLineBreak(c)) sinceBreak = 0;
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
  CodesToCharacters characters;
  const auto show = [&](char16_t c) { *out++ = c; };
  for (std::size_t i = 0; i < n;) {
    // The vector path stops before a CR; what follows one is the rules' to show.
    if (!characters.Holding()) {
      const std::size_t mapped = VectorToShown(in + i, n - i, out);
      i += mapped;
      out += mapped;
    }
    for (std::size_t sinceBreak = kVectorRestart - 1; i < n && sinceBreak < kVectorRestart;
         ++sinceBreak) {
      const unsigned char code = in[i++];
      characters.Put(code, show);
      if (code == '\r' || code == '\n') sinceBreak = 0;
    }
  }
  characters.End(show);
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
