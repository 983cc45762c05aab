// The filter's streaming text mapping: any bytes, cut into pieces as reads
// give them, map as the whole does, and as the window maps the same bytes
// pasted (Qt's UTF-8 decoding, then the UTF-16 mapping); the codes come out
// as the window shows them, in pieces as in one.
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "SingleByteText.h"
#include "Utf8Text.h"

namespace {

using quillmar::codepage::CodesToUtf8;
using quillmar::codepage::Utf8ToCodes;

void check(bool holds) {
  if (!holds) std::abort();
}

// The first bytes choose where the rest is cut; each piece is 0 to 15 bytes.
std::vector<std::size_t> cutsOf(const std::uint8_t*& data, std::size_t& size) {
  std::vector<std::size_t> pieces;
  while (size > 0 && (*data & 0x80)) {
    pieces.push_back(*data & 0x0F);
    ++data;
    --size;
  }
  if (size > 0) {
    ++data;
    --size;
  }
  return pieces;
}

template <typename Mapping>
std::string inPieces(std::string_view input, const std::vector<std::size_t>& pieces) {
  Mapping mapping;
  std::string result;
  std::size_t at = 0;
  for (std::size_t i = 0; at < input.size(); ++i) {
    const std::size_t wanted = pieces.empty() ? 1 : pieces[i % pieces.size()];
    const std::size_t size = std::min(wanted, input.size() - at);
    mapping.Map(input.substr(at, size), false, result);
    at += size;
    // A piece of none is an empty read; the next byte comes on its own.
    if (wanted == 0) mapping.Map(input.substr(at++, 1), false, result);
  }
  mapping.Map({}, true, result);
  return result;
}

template <typename Mapping>
std::string whole(std::string_view input) {
  std::string result;
  Mapping().Map(input, true, result);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::size_t> pieces = cutsOf(data, size);
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string codes = whole<Utf8ToCodes>(text);
  check(inPieces<Utf8ToCodes>(text, pieces) == codes);
  const QString pasted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  check(quillmar::codepage::toSingleByte(pasted) == codes);

  // The bytes taken as codes, shown as the window shows them.
  const std::string shown = whole<CodesToUtf8>(text);
  check(inPieces<CodesToUtf8>(text, pieces) == shown);
  check(QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())) ==
        quillmar::codepage::fromSingleByte(text));
  return 0;
}
