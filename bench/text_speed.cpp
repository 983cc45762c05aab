// The memos' text mapping against Qt's own conversions of the same text, in
// the same run: reading a memo's text into single-byte codes (toSingleByte)
// against QString::toLatin1(), and building the text a memo shows
// (fromSingleByte) against QString::fromLatin1(); interleaved, the median of
// several rounds, for letters-only text and text of all 256 codes, on the
// vector path chosen (QUILLMAR_SIMD).
//
//   text_speed [ROUNDS]
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "SingleByteText.h"
#include "Stopwatch.h"
#include "VectorPath.h"

namespace {

using quillmar::bench::Median;
using quillmar::bench::SecondsFor;

template <typename Ours, typename Qts>
double ratio(std::size_t size, Ours ours, Qts qts, int rounds) {
  const std::size_t repeats = std::max<std::size_t>(1, (32u << 20) / size);
  std::vector<double> mine;
  std::vector<double> theirs;
  for (int round = 0; round < rounds; ++round) {
    theirs.push_back(SecondsFor(repeats, qts));
    mine.push_back(SecondsFor(repeats, ours));
  }
  return Median(theirs) / Median(mine);
}

}  // namespace

int main(int argc, char* argv[]) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
  std::mt19937 random(2026);
  const std::string_view path = quillmar::simd::NameOf(quillmar::simd::Current());
  std::printf("vector path: %.*s\n\n", static_cast<int>(path.size()), path.data());
  std::printf("| text | size | toSingleByte / toLatin1 | fromSingleByte / fromLatin1 | bound |\n");
  std::printf("|---|---|---|---|---|\n");
  for (const bool letters : {true, false}) {
    for (const std::size_t size : {1u << 20, 8u << 20}) {
      std::string codes(size, ' ');
      for (char& c : codes) {
        c = letters ? static_cast<char>((random() % 2 ? 'a' : 'A') + random() % 26)
                    : static_cast<char>(random());
      }
      const QString shown = quillmar::codepage::fromSingleByte(codes);
      volatile std::size_t sink = 0;
      const double in = ratio(
          size, [&] { sink = sink + quillmar::codepage::toSingleByte(shown).size(); },
          [&] { sink = sink + static_cast<std::size_t>(shown.toLatin1().size()); }, rounds);
      const double out = ratio(
          size,
          [&] {
            sink =
                sink + static_cast<std::size_t>(quillmar::codepage::fromSingleByte(codes).size());
          },
          [&] {
            sink =
                sink + static_cast<std::size_t>(
                           QString::fromLatin1(codes.data(), static_cast<qsizetype>(size)).size());
          },
          rounds);
      std::printf("| %s | %zu MiB | %.2f× | %.2f× | 0.5× |\n",
                  letters ? "letters only" : "all 256 codes", size >> 20, in, out);
      std::fflush(stdout);
    }
  }
  return 0;
}
