// Counts the codes and the pairs of codes of real prose, as the cipher sees
// it (Windows-1252, CR LF line breaks, small ASCII letters as capitals), and
// writes them as C++ tables for the analysis' language models. Built and run
// by tools/language-tables.sh.
//
//   language_tables NAME FILE... >> OUT.cpp
//
// FILEs are fortune files: UTF-8 records separated by lines holding "%".
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "Utf8Text.h"
#include "cipher.h"

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::cerr << "usage: language_tables NAME FILE...\n";
    return 2;
  }
  std::array<std::uint64_t, 256> single{};
  std::map<std::pair<int, int>, std::uint64_t> pairs;
  for (int f = 2; f < argc; ++f) {
    std::ifstream in(argv[f], std::ios::binary);
    if (!in) {
      std::cerr << "language_tables: cannot read " << argv[f] << "\n";
      return 1;
    }
    std::string line;
    std::string record;
    const auto count = [&] {
      std::string codes;
      quillmar::codepage::Utf8ToCodes().Map(record, true, codes);
      int previous = -1;
      for (const char c : codes) {
        const int code = quillmar::UpperAscii(static_cast<std::uint8_t>(c));
        ++single[static_cast<std::size_t>(code)];
        if (previous >= 0) ++pairs[{previous, code}];
        previous = code;
      }
      record.clear();
    };
    while (std::getline(in, line)) {
      if (line == "%") {
        count();
      } else {
        record += line;
        record += '\n';
      }
    }
    count();
  }
  // Pairs seen once are noise at this size; the model smooths what is left out.
  const std::string name = argv[1];
  std::cout << "\nconstexpr PairCount k" << name << "Pairs[] = {";
  int column = 0;
  for (const auto& [pair, n] : pairs) {
    if (n < 2) continue;
    std::cout << (column++ % 4 == 0 ? "\n    " : " ") << "{" << pair.first << ", " << pair.second
              << ", " << n << "},";
  }
  std::cout << "\n};\n\nconst LanguageCounts k" << name << "Counts = {\n    {";
  for (std::size_t c = 0; c < single.size(); ++c) {
    std::cout << (c % 10 == 0 ? "\n        " : " ") << single[c] << ",";
  }
  std::cout << "\n    },\n    k" << name << "Pairs,\n};\n";
  return 0;
}
