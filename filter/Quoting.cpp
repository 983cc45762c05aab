#include "Quoting.h"

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <vector>

namespace quillmar::filter {
namespace {

// Characters a shell takes as they are, anywhere in a word; '~' and '#'
// only after its first character, and '{' and '}' beside others (alone,
// each is a word of the shell's own).
bool isPlain(unsigned char c, bool first, bool alone) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  if (c == '~' || c == '#') return !first;
  if (c == '{' || c == '}') return !alone;
  return std::strchr("%+,-./@]_", c) != nullptr && c != '\0';
}

// Those that may also stand inside double quotes beside a single quote.
bool fitsDoubleQuotes(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (std::strchr(" %+,-./:@]_'", c) != nullptr && c != '\0');
}

// The name cut into characters of the locale: each either printable (one or
// more bytes) or a byte to be escaped.
struct Piece {
  std::string_view bytes;
  bool printable;
};

std::vector<Piece> piecesOf(std::string_view name) {
  std::vector<Piece> pieces;
  std::mbstate_t state{};
  for (std::size_t i = 0; i < name.size();) {
    wchar_t c = 0;
    const std::size_t length = std::mbrtowc(&c, name.data() + i, name.size() - i, &state);
    if (length == 0 || length > name.size() - i || !std::iswprint(static_cast<wint_t>(c))) {
      state = {};
      pieces.push_back({name.substr(i, 1), false});
      ++i;
    } else {
      pieces.push_back({name.substr(i, length), true});
      i += length;
    }
  }
  return pieces;
}

std::string escaped(unsigned char c) {
  switch (c) {
    case '\a':
      return "\\a";
    case '\b':
      return "\\b";
    case '\f':
      return "\\f";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    case '\v':
      return "\\v";
    default: {
      char octal[5];
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      return octal;
    }
  }
}

}  // namespace

std::string Quoted(std::string_view name) {
  if (name.empty()) return "''";
  const std::vector<Piece> pieces = piecesOf(name);
  bool plain = true;
  bool doubleQuotes = false;
  bool allFitDoubleQuotes = true;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    const auto c = static_cast<unsigned char>(piece.bytes[0]);
    const bool multibyte = piece.printable && piece.bytes.size() > 1;
    if (!multibyte && !(piece.printable && isPlain(c, i == 0, name.size() == 1))) plain = false;
    if (!multibyte && !(piece.printable && fitsDoubleQuotes(c))) allFitDoubleQuotes = false;
    if (c == '\'') doubleQuotes = true;
  }
  if (plain) return std::string(name);
  if (doubleQuotes && allFitDoubleQuotes) {
    std::string quoted(1, '"');
    quoted.append(name).push_back('"');
    return quoted;
  }
  // In single quotes; a single quote as '\'', and a run of bytes to escape
  // as $'...' between closed and reopened quotes.
  std::string quoted = "'";
  bool inEscapes = false;
  for (const Piece& piece : pieces) {
    if (!piece.printable) {
      if (!inEscapes) quoted += "'$'";
      inEscapes = true;
      quoted += escaped(static_cast<unsigned char>(piece.bytes[0]));
    } else if (piece.bytes == "'") {
      quoted += "'\\''";
      inEscapes = false;
    } else {
      if (inEscapes) quoted += "''";
      inEscapes = false;
      quoted += piece.bytes;
    }
  }
  quoted.push_back('\'');
  return quoted;
}

}  // namespace quillmar::filter
