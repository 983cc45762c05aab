#include "Readings.h"

#include "cipher.h"

namespace quillmar::analysis {

Readings ReadingsOf(std::uint8_t ciphertext, std::uint8_t key) {
  Readings readings;
  for (const int offset : {64, 90}) {
    const auto m = static_cast<std::uint8_t>((ciphertext - key + offset) & 0xFF);
    // Small letters never reach the cipher: they were taken as capitals.
    if (UpperAscii(m) == m && EncipherChar(m, key) == ciphertext)
      readings.codes[readings.count++] = m;
  }
  return readings;
}

Readings PlaintextReadingsOf(std::uint8_t ciphertext, std::uint8_t key) {
  const Readings readings = ReadingsOf(ciphertext, key);
  if (readings.count > 0) return readings;
  return {{DecipherChar(ciphertext, key), 0}, 1};
}

}  // namespace quillmar::analysis
