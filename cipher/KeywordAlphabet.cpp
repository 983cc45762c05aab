#include "KeywordAlphabet.h"

#include "cipher.h"

namespace quillmar {

std::uint8_t KeywordCharacter(std::uint8_t code) {
  const std::uint8_t upper = UpperAscii(code);
  return kKeywordCharacters.find(static_cast<char>(upper)) == std::string_view::npos ? 0 : upper;
}

}  // namespace quillmar
