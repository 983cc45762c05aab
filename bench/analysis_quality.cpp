// How often the analysis finds the keyword, and how often it is sure of a
// wrong one, on texts of many kinds that the language models were not
// counted from: random keywords of capitals and digits over pieces of the
// texts that start at a random line. Half the cases are the text as the
// window and the filter's --text give it to the cipher (Windows-1252, CR LF),
// half its bytes as a Linux file holds them (UTF-8, LF). A case counts as
// broken when the keyword found enciphers the plaintext to the very same
// ciphertext (a keyword that repeats a shorter one enciphers as the shorter
// one does).
//
//   analysis_quality de|en CASES GENRE=FILE...   FILE is UTF-8 with LF line
//                                                breaks; the GENRE
//                                                "degenerate" needs no file
//   analysis_quality --prose SIZE FILE...        writes SIZE codes of the
//                                                files' text, Windows-1252,
//                                                CR LF (repeated as needed)
//   analysis_quality --non-language CASES DE-PROSE EN-PROSE
//                                                how often the analysis is
//                                                sure, and sure of a wrong
//                                                keyword, on CASES texts of
//                                                each kind in no language
//                                                (NonLanguageTexts.h); the
//                                                prose is shuffled for some
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Analysis.h"
#include "NonLanguageTexts.h"
#include "Utf8Text.h"
#include "cipher.h"

namespace {

using quillmar::analysis::Language;

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    std::cerr << "analysis_quality: cannot read " << name << "\n";
    std::exit(1);
  }
  return text.str();
}

std::string Mapped(std::string_view utf8) {
  std::string codes;
  quillmar::codepage::Utf8ToCodes().Map(utf8, true, codes);
  return codes;
}

// The texts of one kind, and a piece of them as the cipher gets it.
class Texts {
 public:
  Texts(std::string text, std::mt19937_64& random) : text_(std::move(text)), random_(random) {
    if (text_.empty()) return;
    starts_.push_back(0);
    for (std::size_t i = 0; i + 1 < text_.size(); ++i) {
      if (text_[i] == '\n') starts_.push_back(i + 1);
    }
  }
  bool Empty() const { return text_.empty(); }

  std::string Piece(std::size_t size, bool mapped) {
    if (text_.empty()) return Degenerate(size, mapped);
    std::size_t from =
        starts_[std::uniform_int_distribution<std::size_t>(0, starts_.size() - 1)(random_)];
    // Twice the codes, as mapping may make fewer of them (and then the end
    // of the text is taken).
    if (from + 2 * size > text_.size())
      from = text_.size() > 2 * size ? text_.size() - 2 * size : 0;
    std::string piece = text_.substr(from, 2 * size);
    if (mapped) piece = Mapped(piece);
    while (piece.size() < size) piece += piece;
    piece.resize(size);
    return piece;
  }

 private:
  // Texts no model can break: only line breaks, or one character repeated.
  std::string Degenerate(std::size_t size, bool mapped) {
    std::string piece;
    if (std::uniform_int_distribution<int>(0, 1)(random_) == 0) {
      while (piece.size() < size) piece += mapped ? "\r\n" : "\n";
    } else {
      piece.assign(size, static_cast<char>(std::uniform_int_distribution<int>(32, 126)(random_)));
    }
    piece.resize(size);
    return piece;
  }

  std::string text_;
  std::mt19937_64& random_;
  std::vector<std::size_t> starts_;
};

struct Condition {
  const char* name;
  std::size_t perChar;   // codes per keyword character
  std::size_t shortest;  // keyword lengths
  std::size_t longest;
  std::size_t fewestCodes;  // codes of the text at least, and at most (0: as perChar gives)
  std::size_t mostCodes;
};

constexpr Condition kConditions[] = {
    {"8 per keyword character, keywords of 1-30", 8, 1, 30, 60, 0},
    {"15 per keyword character, keywords of 1-30", 15, 1, 30, 60, 0},
    {"15 per keyword character, keywords of 31-100", 15, 31, 100, 60, 0},
    {"texts of 20-59 codes, 8 or more per keyword character", 8, 1, 7, 20, 59},
};

double Percent(std::size_t part, std::size_t whole) {
  return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

// With QUILLMAR_SHOW_COSTS set, a line per case on standard error: the kind,
// the codes, the keyword length, whether the analysis is sure and whether it
// is right, the likeliest length's bits per code, the order gain and the share.
void ShowCosts(const std::string& kind, std::size_t size, std::size_t length,
               const quillmar::analysis::Analysis& analysis, bool exact) {
  if (std::getenv("QUILLMAR_SHOW_COSTS") == nullptr) return;
  const auto& best = analysis.lengths.front();
  std::fprintf(stderr, "%s\t%zu\t%zu\t%d\t%d\t%.3f\t%.3f\t%.6f\n", kind.c_str(), size, length,
               analysis.confident ? 1 : 0, exact ? 1 : 0, best.bitsPerCode, analysis.orderGain,
               best.share);
}

std::string RandomKeyword(std::size_t length, std::mt19937_64& random) {
  static constexpr char kKeyChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<std::size_t> keyChar(0, 35);
  std::string keyword(length, ' ');
  for (char& k : keyword) k = kKeyChars[keyChar(random)];
  return keyword;
}

// Texts in no language under random keywords of 1 to 30 characters (three
// cases in four) or 31 to 100, at 8, 15, 40 or 100 codes per keyword
// character (60 at least), the German model for half of them and the
// English for the others.
int NonLanguage(std::size_t cases, const std::string& germanProse,
                const std::string& englishProse) {
  std::mt19937_64 random(20261218);
  std::printf("| kind | texts | status 0 | wrong with status 0 |\n|---|---|---|---|\n");
  std::size_t allTexts = 0, allSure = 0, allWrong = 0;
  for (const auto& kind : quillmar::bench::NonLanguageKinds()) {
    std::size_t sure = 0, sureWrong = 0;
    for (std::size_t n = 0; n < cases; ++n) {
      const bool german = n % 2 == 0;
      static constexpr std::size_t kPerChar[] = {8, 15, 40, 100};
      const std::size_t length = n % 4 == 3
                                     ? std::uniform_int_distribution<std::size_t>(31, 100)(random)
                                     : std::uniform_int_distribution<std::size_t>(1, 30)(random);
      const std::size_t size = std::max<std::size_t>(60, kPerChar[(n / 2) % 4] * length);
      const std::string plaintext = kind.make(size, german ? germanProse : englishProse, random);
      const std::string keyword = RandomKeyword(length, random);
      const std::string ciphertext =
          quillmar::TransformText(plaintext, keyword, quillmar::CipherMode::Encipher);
      const auto analysis = quillmar::analysis::Analyse(
          ciphertext, {german ? Language::German : Language::English, {}, 0});
      const bool exact = quillmar::TransformText(plaintext, analysis.lengths.front().keyword,
                                                 quillmar::CipherMode::Encipher) == ciphertext;
      sure += analysis.confident ? 1 : 0;
      sureWrong += analysis.confident && !exact ? 1 : 0;
      ShowCosts(kind.name, size, length, analysis, exact);
    }
    std::printf("| %s | %zu | %zu | %zu |\n", kind.name, cases, sure, sureWrong);
    std::fflush(stdout);
    allTexts += cases;
    allSure += sure;
    allWrong += sureWrong;
  }
  std::printf("| all | %zu | %zu | %zu |\n", allTexts, allSure, allWrong);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::cerr << "usage: analysis_quality de|en CASES GENRE=FILE... | --prose SIZE FILE...\n";
    return 2;
  }
  if (std::string(argv[1]) == "--prose") {
    std::string prose;
    for (int f = 3; f < argc; ++f) prose += Mapped(ReadFile(argv[f]));
    for (std::size_t left = std::stoul(argv[2]); left > 0;) {
      const std::size_t part = std::min(left, prose.size());
      std::fwrite(prose.data(), 1, part, stdout);
      left -= part;
    }
    return 0;
  }
  if (std::string(argv[1]) == "--non-language" && argc == 5) {
    return NonLanguage(std::stoul(argv[2]), Mapped(ReadFile(argv[3])), Mapped(ReadFile(argv[4])));
  }
  const std::string languageName = argv[1];
  const Language language = languageName == "en" ? Language::English : Language::German;
  const auto cases = static_cast<std::size_t>(std::stoul(argv[2]));
  static constexpr char kKeyChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<std::size_t> keyChar(0, 35);

  std::printf(
      "| %s: genre | case | cases | broken | status 0 | wrong with status 0 | "
      "shown as 100 %%: wrong of them | processor ms, mean |\n",
      languageName.c_str());
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (int g = 3; g < argc; ++g) {
    const std::string argument = argv[g];
    const std::size_t equals = argument.find('=');
    const std::string genre = argument.substr(0, equals);
    Texts texts(equals == std::string::npos ? "" : ReadFile(argument.substr(equals + 1)), random);
    if (texts.Empty() && genre != "degenerate") {
      std::cerr << "analysis_quality: no text for " << genre << "\n";
      return 1;
    }
    for (const Condition& condition : kConditions) {
      std::size_t broken = 0, sure = 0, sureWrong = 0, full = 0, fullWrong = 0;
      double seconds = 0;
      for (std::size_t n = 0; n < cases; ++n) {
        std::size_t size = 0;
        std::size_t length = 0;
        if (condition.mostCodes > 0) {
          size = std::uniform_int_distribution<std::size_t>(condition.fewestCodes,
                                                            condition.mostCodes)(random);
          length = std::uniform_int_distribution<std::size_t>(
              1, std::max<std::size_t>(1, size / condition.perChar))(random);
        } else {
          length = std::uniform_int_distribution<std::size_t>(condition.shortest,
                                                              condition.longest)(random);
          size = std::max(condition.fewestCodes, condition.perChar * length);
        }
        std::string keyword(length, ' ');
        for (char& k : keyword) k = kKeyChars[keyChar(random)];
        const std::string plaintext = texts.Piece(size, n % 2 == 0);
        const std::string ciphertext =
            quillmar::TransformText(plaintext, keyword, quillmar::CipherMode::Encipher);

        // Processor time, which other work on the machine disturbs less
        // than the time on the clock.
        const std::clock_t begin = std::clock();
        const auto analysis = quillmar::analysis::Analyse(ciphertext, {language, {}, 0});
        seconds += static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
        const auto& best = analysis.lengths.front();
        const bool exact = quillmar::TransformText(plaintext, best.keyword,
                                                   quillmar::CipherMode::Encipher) == ciphertext;
        broken += exact ? 1 : 0;
        sure += analysis.confident ? 1 : 0;
        sureWrong += analysis.confident && !exact ? 1 : 0;
        // The report shows the share to a tenth of a percent.
        const bool shownFull = best.share >= 0.9995;
        full += shownFull ? 1 : 0;
        fullWrong += shownFull && !exact ? 1 : 0;
        ShowCosts(genre, size, length, analysis, exact);
        if (!exact && analysis.confident && std::getenv("QUILLMAR_SHOW_MISSES") != nullptr) {
          std::fprintf(stderr, "%s %s/%zu: %s found %s (share %.4f, %.2f bits)\n", genre.c_str(),
                       condition.name, size, keyword.c_str(), best.keyword.c_str(), best.share,
                       best.bitsPerCode);
        }
      }
      std::printf("| %s | %s | %zu | %.1f %% | %.1f %% | %.2f %% | %zu of %zu | %.2f |\n",
                  genre.c_str(), condition.name, cases, Percent(broken, cases),
                  Percent(sure, cases), Percent(sureWrong, cases), fullWrong, full,
                  1000 * seconds / static_cast<double>(cases));
      std::fflush(stdout);
    }
  }
  return 0;
}
