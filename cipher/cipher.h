#pragma once

// The repeating-key shift cipher. Texts and keywords are single-byte strings
// (one char per character code); no alphabet table is used: every code goes
// through the same fixed arithmetic, and A-Z wrap around cyclically.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "VectorPath.h"

namespace quillmar {

enum class CipherMode { Encipher, Decipher };

// Maps a-z to A-Z and leaves every other code (those above 127 included) alone.
std::uint8_t UpperAscii(std::uint8_t c);

// m is a text code already passed through UpperAscii, k a keyword code.
std::uint8_t EncipherChar(std::uint8_t m, std::uint8_t k);
std::uint8_t DecipherChar(std::uint8_t m, std::uint8_t k);

// A keyword applied to a text that may come in pieces: the keyword runs on
// from one piece to the next as it would across one text. Throws
// std::invalid_argument for an empty keyword.
class KeywordRun {
 public:
  KeywordRun(std::string_view keyword, CipherMode mode);

  // Writes text.size() codes to `out`, which may be text.data() itself.
  void Apply(std::string_view text, char* out);

 private:
  simd::Path path_;   // the vector path, taken when the run begins
  std::string keys_;  // the keyword, repeated far enough that any block can be read at once
  std::size_t length_;
  std::size_t position_ = 0;
  CipherMode mode_;
};

// Every text character uses up one keyword character, whatever it is, and the
// keyword repeats from its first character. The result is as long as the text.
// Throws std::invalid_argument for an empty keyword with a non-empty text.
std::string TransformText(std::string_view text, std::string_view keyword, CipherMode mode);

}  // namespace quillmar
