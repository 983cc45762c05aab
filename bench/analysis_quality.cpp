// How often the analysis finds the keyword, on cases from prose the project
// does not write itself: random keywords of capitals and digits, of 1 to 30
// characters, over texts of at least 60 codes taken from fortune files at
// random places, at so many codes per keyword character. A case counts as
// broken when the keyword found enciphers the plaintext to the very same
// ciphertext (a keyword of one repeated character, or one that repeats a
// shorter one, enciphers as the shorter keyword does).
//
//   analysis_quality de|en CASES FILE...
//   analysis_quality --prose SIZE FILE...   writes SIZE codes of the files'
//                                           prose (repeated as needed)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "Analysis.h"
#include "PlaintextReader.h"
#include "Utf8Text.h"
#include "cipher.h"

namespace {

using quillmar::analysis::Language;

// The fortune files' records, mapped as the filter's text mode maps them
// (Windows-1252, CR LF line breaks), one after another.
std::string ReadProse(const std::vector<std::string>& files, std::vector<std::size_t>& starts) {
  std::string prose;
  for (const std::string& name : files) {
    std::ifstream in(name, std::ios::binary);
    if (!in) {
      std::cerr << "analysis_quality: cannot read " << name << "\n";
      std::exit(1);
    }
    std::string line;
    std::string record;
    const auto add = [&] {
      if (record.empty()) return;
      starts.push_back(prose.size());
      quillmar::codepage::Utf8ToCodes().Map(record, true, prose);
      record.clear();
    };
    while (std::getline(in, line)) {
      if (line == "%") {
        add();
      } else {
        record += line + "\n";
      }
    }
    add();
  }
  return prose;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::cerr << "usage: analysis_quality de|en CASES FILE... | --prose SIZE FILE...\n";
    return 2;
  }
  if (std::string(argv[1]) == "--prose") {
    std::vector<std::size_t> records;
    const std::string prose = ReadProse({argv + 3, argv + argc}, records);
    for (std::size_t left = std::stoul(argv[2]); left > 0;) {
      const std::size_t part = std::min(left, prose.size());
      std::fwrite(prose.data(), 1, part, stdout);
      left -= part;
    }
    return 0;
  }
  const std::string languageName = argv[1];
  const Language language = languageName == "en" ? Language::English : Language::German;
  const auto cases = static_cast<std::size_t>(std::stoul(argv[2]));
  std::vector<std::size_t> starts;
  const std::string prose = ReadProse({argv + 3, argv + argc}, starts);

  static constexpr char kKeyChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<std::size_t> keyLength(1, 30);
  std::uniform_int_distribution<std::size_t> keyChar(0, 35);
  std::uniform_int_distribution<std::size_t> start(0, starts.size() - 1);

  std::printf(
      "| %s: codes per keyword character | cases | broken | confident | broken of confident | "
      "plaintext as written | processor ms, mean | longest |\n",
      languageName.c_str());
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (const std::size_t perChar : {2, 4, 6, 8, 10, 12, 15, 20, 30, 60}) {
    std::size_t broken = 0;
    std::size_t confident = 0;
    std::size_t brokenConfident = 0;
    std::size_t codesShown = 0;
    std::size_t codesRight = 0;
    double seconds = 0;
    double longest = 0;
    for (std::size_t n = 0; n < cases; ++n) {
      std::string keyword(keyLength(random), ' ');
      for (char& k : keyword) k = kKeyChars[keyChar(random)];
      const std::size_t size = std::max<std::size_t>(60, perChar * keyword.size());
      std::size_t from = starts[start(random)];
      if (from + size > prose.size()) from = prose.size() - size;
      const std::string plaintext = prose.substr(from, size);
      const std::string ciphertext =
          quillmar::TransformText(plaintext, keyword, quillmar::CipherMode::Encipher);

      // Processor time, which other work on the machine disturbs less than
      // the time on the clock.
      const std::clock_t begin = std::clock();
      const auto analysis = quillmar::analysis::Analyse(ciphertext, {language, {}, 0});
      const double taken = static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
      seconds += taken;
      longest = std::max(longest, taken);
      const std::string& found = analysis.lengths.front().keyword;
      const bool exact =
          quillmar::TransformText(plaintext, found, quillmar::CipherMode::Encipher) == ciphertext;
      broken += exact ? 1 : 0;
      if (exact) {
        // How much of the plaintext the analysis shows as it was written.
        quillmar::analysis::PlaintextReader reader(found,
                                                   quillmar::analysis::LanguageModel::Of(language));
        std::string shown;
        reader.Read(ciphertext, shown);
        reader.Finish(shown);
        for (std::size_t i = 0; i < size; ++i) {
          codesRight += shown[i] == static_cast<char>(quillmar::UpperAscii(
                                        static_cast<std::uint8_t>(plaintext[i])))
                            ? 1
                            : 0;
        }
        codesShown += size;
      }
      confident += analysis.confident ? 1 : 0;
      brokenConfident += exact && analysis.confident ? 1 : 0;
      if ((!exact || !analysis.confident) && std::getenv("QUILLMAR_SHOW_MISSES") != nullptr) {
        std::fprintf(stderr, "%zu/%zu: %s found %s (%s, %s, share %.3f, %.2f bits)\n", perChar,
                     size, keyword.c_str(), found.c_str(), exact ? "exact" : "wrong",
                     analysis.confident ? "confident" : "unsure", analysis.lengths.front().share,
                     analysis.lengths.front().bitsPerCode);
      }
    }
    const auto percent = [](std::size_t part, std::size_t whole) {
      return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
    };
    std::printf("| %zu | %zu | %.1f %% | %.1f %% | %.1f %% | %.2f %% | %.2f | %.2f |\n", perChar,
                cases, percent(broken, cases), percent(confident, cases),
                percent(brokenConfident, confident), percent(codesRight, codesShown),
                1000 * seconds / static_cast<double>(cases), 1000 * longest);
  }
  return 0;
}
