// TransformText against an allocating std::string copy of the same text, in
// the same run: interleaved, the median of several rounds, on texts of every
// code, in both modes, under keywords of 1, 7, 64 and 65,537 codes, on views
// that start at two alignments. Prints one row per size and keyword length
// with the speed of each mode as a fraction of the copy's (the worse of the
// two alignments), and the vector path the cipher took (QUILLMAR_SIMD).
//
//   cipher_speed [ROUNDS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Stopwatch.h"
#include "VectorPath.h"
#include "cipher.h"

namespace {

using quillmar::bench::Median;
using quillmar::bench::SecondsFor;

// Keeps the compiler from dropping work whose result is unused.
void keep(const std::string& result) { asm volatile("" : : "r"(result.data()) : "memory"); }

// TransformText's speed as a fraction of the copy's.
double ratio(std::string_view text, const std::string& key, quillmar::CipherMode mode, int rounds) {
  // Enough repeats for about 20 ms a measurement.
  const std::size_t repeats = std::max<std::size_t>(1, (20u << 20) / text.size());
  std::vector<double> copy;
  std::vector<double> cipher;
  for (int round = 0; round < rounds; ++round) {
    copy.push_back(SecondsFor(repeats, [&] { keep(std::string(text)); }));
    cipher.push_back(SecondsFor(repeats, [&] { keep(quillmar::TransformText(text, key, mode)); }));
  }
  return Median(copy) / Median(cipher);
}

}  // namespace

int main(int argc, char* argv[]) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
  std::mt19937 random(2026);
  const std::size_t largest = 64u << 20;
  std::string buffer(largest + 64, ' ');
  for (char& c : buffer) c = static_cast<char>(random());
  // The buffer's own alignment, and one odd offset from it.
  const auto aligned =
      static_cast<std::size_t>((64 - reinterpret_cast<std::uintptr_t>(buffer.data()) % 64) % 64);

  const std::string_view path = quillmar::simd::NameOf(quillmar::simd::Current());
  std::printf("vector path: %.*s\n\n", static_cast<int>(path.size()), path.data());
  std::printf("| text | keyword | Chiffrieren / copy | Dechiffrieren / copy | bound |\n");
  std::printf("|---|---|---|---|---|\n");
  const std::size_t sizes[] = {4u << 10, 64u << 10, 1u << 20, 8u << 20, 64u << 20};
  for (const std::size_t size : sizes) {
    for (const std::size_t keyLength : {1u, 7u, 64u, 65537u}) {
      std::string key(keyLength, ' ');
      for (char& c : key) c = static_cast<char>(random());
      double worst[2] = {1e9, 1e9};
      for (const std::size_t offset : {aligned, aligned + 13}) {
        const std::string_view text(buffer.data() + offset, size);
        worst[0] = std::min(worst[0], ratio(text, key, quillmar::CipherMode::Encipher, rounds));
        worst[1] = std::min(worst[1], ratio(text, key, quillmar::CipherMode::Decipher, rounds));
      }
      const char* unit = size >= (1u << 20) ? "MiB" : "KiB";
      const std::size_t amount = size >= (1u << 20) ? size >> 20 : size >> 10;
      std::printf("| %zu %s | %zu | %.2f× | %.2f× | %s |\n", amount, unit, keyLength, worst[0],
                  worst[1], size < (1u << 20) ? "0.25×" : "0.5×");
      std::fflush(stdout);
    }
  }
  return 0;
}
