// Counts the codes, the pairs and the triples of codes of real texts as the
// cipher sees them, and writes them as C++ tables for the analysis' language models.
// Built and run by tools/language-tables.sh.
//
//   language_tables NAME FILE... >> OUT.cpp
//
// FILEs are UTF-8 texts with LF line breaks, one genre each. Each is counted
// twice, as the two ways a text reaches the cipher: mapped as the window and
// the filter's --text map it (Windows-1252, CR LF line breaks), and as the
// bytes of a Linux text file (UTF-8, LF). Small ASCII letters count as
// capitals. Every file weighs alike, however long, so that no one genre
// makes the model.
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Utf8Text.h"
#include "cipher.h"

namespace {

// What each file weighs, in codes, in each of its two forms.
constexpr double kFileWeight = 1 << 20;

// Triples seen less often than this, in weighed counts, are left out: the
// model falls back on the pairs for them, and the table stays small.
constexpr double kFewestTriples = 8;

struct Counts {
  std::array<double, 256> single{};
  std::vector<double> pairs = std::vector<double>(std::size_t{256} * 256, 0.0);
  std::map<std::uint32_t, double> triples;  // first, second and third code, 8 bits each
};

void Count(const std::string& codes, double weight, Counts& counts) {
  std::uint32_t last = 0;  // the codes so far, 8 bits each
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const auto code =
        static_cast<std::uint32_t>(quillmar::UpperAscii(static_cast<std::uint8_t>(codes[i])));
    last = ((last << 8) | code) & 0xFFFFFF;
    counts.single[code] += weight;
    if (i >= 1) counts.pairs[last & 0xFFFF] += weight;
    if (i >= 2) counts.triples[last] += weight;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::cerr << "usage: language_tables NAME FILE...\n";
    return 2;
  }
  Counts counts;
  for (int f = 2; f < argc; ++f) {
    std::ifstream in(argv[f], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
      std::cerr << "language_tables: cannot read " << argv[f] << "\n";
      return 1;
    }
    const std::string bytes = text.str();
    if (bytes.empty()) continue;
    std::string mapped;
    quillmar::codepage::Utf8ToCodes().Map(bytes, true, mapped);
    Count(mapped, kFileWeight / static_cast<double>(mapped.size()), counts);
    Count(bytes, kFileWeight / static_cast<double>(bytes.size()), counts);
  }
  // Pairs seen about once are noise at this size; the model smooths what is
  // left out.
  const std::string name = argv[1];
  std::cout << "\nconstexpr PairCount k" << name << "Pairs[] = {";
  int column = 0;
  for (std::size_t p = 0; p < counts.pairs.size(); ++p) {
    const auto n = static_cast<std::uint64_t>(std::llround(counts.pairs[p]));
    if (n < 2) continue;
    std::cout << (column++ % 4 == 0 ? "\n    " : " ") << "{" << p / 256 << ", " << p % 256 << ", "
              << n << "},";
  }
  std::cout << "\n};\n\nconstexpr TripleCount k" << name << "Triples[] = {";
  column = 0;
  for (const auto& [triple, count] : counts.triples) {
    if (count < kFewestTriples) continue;
    std::cout << (column++ % 4 == 0 ? "\n    " : " ") << "{" << (triple >> 16) << ", "
              << (triple >> 8 & 0xFF) << ", " << (triple & 0xFF) << ", " << std::llround(count)
              << "},";
  }
  std::cout << "\n};\n\nconst LanguageCounts k" << name << "Counts = {\n    {";
  for (std::size_t c = 0; c < counts.single.size(); ++c) {
    std::cout << (c % 10 == 0 ? "\n        " : " ") << std::llround(counts.single[c]) << ",";
  }
  std::cout << "\n    },\n    k" << name << "Pairs,\n    k" << name << "Triples,\n};\n";
  return 0;
}
