// The cipher against a plain reference, one code at a time, on any text,
// keyword, mode and alignment; every vector path against the plain one;
// and a keyword run in pieces against the whole.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "VectorPath.h"
#include "cipher.h"

namespace {

std::string reference(std::string_view text, std::string_view key, quillmar::CipherMode mode) {
  std::string result(text.size(), ' ');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t m = quillmar::UpperAscii(static_cast<std::uint8_t>(text[i]));
    const auto k = static_cast<std::uint8_t>(key[i % key.size()]);
    result[i] =
        static_cast<char>(mode == quillmar::CipherMode::Encipher ? quillmar::EncipherChar(m, k)
                                                                 : quillmar::DecipherChar(m, k));
  }
  return result;
}

}  // namespace

// Input: a byte of settings (mode, alignment), a byte of keyword length,
// the keyword, the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const auto mode = data[0] & 1 ? quillmar::CipherMode::Decipher : quillmar::CipherMode::Encipher;
  const std::size_t alignment = (data[0] >> 1) % 64;
  const std::size_t keyLength = std::min<std::size_t>(1 + data[1], size - 2);
  const std::string key(reinterpret_cast<const char*>(data + 2), keyLength);
  // The text at the alignment asked for, from a buffer of its own.
  const std::size_t textSize = size - 2 - keyLength;
  std::string buffer(textSize + 64, ' ');
  const std::size_t aligned = (64 - reinterpret_cast<std::uintptr_t>(buffer.data()) % 64) % 64;
  char* start = buffer.data() + (aligned + alignment) % 64;
  std::memcpy(start, data + 2 + keyLength, textSize);
  const std::string_view text(start, textSize);

  const std::string expected = reference(text, key, mode);
  const quillmar::simd::Path chosen = quillmar::simd::Current();
  for (const quillmar::simd::Path path : quillmar::simd::PathsHere()) {
    quillmar::simd::Use(path);
    if (quillmar::TransformText(text, key, mode) != expected) std::abort();
  }
  quillmar::simd::Use(chosen);

  quillmar::KeywordRun run(key, mode);
  std::string pieces(text);
  for (std::size_t at = 0, step = 1 + data[0] % 97; at < pieces.size(); at += step) {
    const std::size_t n = std::min(step, pieces.size() - at);
    run.Apply(std::string_view(pieces).substr(at, n), pieces.data() + at);
  }
  if (pieces != expected) std::abort();
  return 0;
}
