// Counts the codes and the pairs of codes of real texts as the cipher sees
// them, and writes them as C++ tables for the analysis' language models.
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
#include <sstream>
#include <string>
#include <vector>

#include "Utf8Text.h"
#include "cipher.h"

namespace {

// What each file weighs, in codes, in each of its two forms.
constexpr double kFileWeight = 1 << 20;

void Count(const std::string& codes, double weight, std::array<double, 256>& single,
           std::vector<double>& pairs) {
  int previous = -1;
  for (const char c : codes) {
    const int code = quillmar::UpperAscii(static_cast<std::uint8_t>(c));
    single[static_cast<std::size_t>(code)] += weight;
    if (previous >= 0)
      pairs[static_cast<std::size_t>(previous) * 256 + static_cast<std::size_t>(code)] += weight;
    previous = code;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::cerr << "usage: language_tables NAME FILE...\n";
    return 2;
  }
  std::array<double, 256> single{};
  std::vector<double> pairs(std::size_t{256} * 256, 0.0);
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
    Count(mapped, kFileWeight / static_cast<double>(mapped.size()), single, pairs);
    Count(bytes, kFileWeight / static_cast<double>(bytes.size()), single, pairs);
  }
  // Pairs seen about once are noise at this size; the model smooths what is
  // left out.
  const std::string name = argv[1];
  std::cout << "\nconstexpr PairCount k" << name << "Pairs[] = {";
  int column = 0;
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    const auto n = static_cast<std::uint64_t>(std::llround(pairs[p]));
    if (n < 2) continue;
    std::cout << (column++ % 4 == 0 ? "\n    " : " ") << "{" << p / 256 << ", " << p % 256 << ", "
              << n << "},";
  }
  std::cout << "\n};\n\nconst LanguageCounts k" << name << "Counts = {\n    {";
  for (std::size_t c = 0; c < single.size(); ++c) {
    std::cout << (c % 10 == 0 ? "\n        " : " ") << std::llround(single[c]) << ",";
  }
  std::cout << "\n    },\n    k" << name << "Pairs,\n};\n";
  return 0;
}
