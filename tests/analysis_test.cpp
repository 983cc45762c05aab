// The analysis breaks real prose of a few hundred characters: a German text
// (quotations from Debian's fortunes-de, file "zitate") and an English one
// (Mark Twain, from Debian's fortunes, file "literature"), in
// tests/data/analysis_de.txt and analysis_en.txt. Each is enciphered with the
// project's own cipher under a chosen keyword; the keyword found must
// encipher the text to the very same ciphertext.
#include "Analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "Coincidences.h"
#include "ColumnReading.h"
#include "OrderGain.h"
#include "PlaintextReader.h"
#include "Utf8Text.h"
#include "Verdict.h"
#include "cipher.h"

namespace quillmar::analysis {
namespace {

// The text as the window holds it: Windows-1252, CR LF line breaks.
std::string ReadText(const std::string& name) {
  std::ifstream file(std::string(QUILLMAR_TEST_DATA) + "/" + name, std::ios::binary);
  std::stringstream utf8;
  utf8 << file.rdbuf();
  std::string codes;
  codepage::Utf8ToCodes().Map(utf8.str(), true, codes);
  return codes;
}

std::string Encipher(const std::string& text, const std::string& keyword) {
  return TransformText(text, keyword, CipherMode::Encipher);
}

struct Case {
  const char* file;
  Language language;
  const char* keyword;
};

class BreaksProse : public testing::TestWithParam<Case> {};

TEST_P(BreaksProse, FindsAKeywordThatEnciphersAlike) {
  const Case& c = GetParam();
  const std::string text = ReadText(c.file);
  ASSERT_GT(text.size(), 300u);
  const std::string ciphertext = Encipher(text, c.keyword);

  const Analysis analysis = Analyse(ciphertext, {c.language, KeywordChars::LettersDigits, 0});
  ASSERT_FALSE(analysis.lengths.empty());
  EXPECT_TRUE(analysis.confident);
  const LengthCandidate& best = analysis.lengths.front();
  EXPECT_EQ(best.length, std::string(c.keyword).size()) << "the true length, not a multiple, first";
  EXPECT_EQ(Encipher(text, best.keyword), ciphertext) << "found " << best.keyword;
  for (std::size_t i = 1; i < analysis.lengths.size(); ++i) {
    EXPECT_LT(analysis.lengths[i].share, best.share);
  }
}

INSTANTIATE_TEST_SUITE_P(
    KeywordsOfOneSevenAndTwenty, BreaksProse,
    testing::Values(Case{"analysis_de.txt", Language::German, "K"},
                    Case{"analysis_de.txt", Language::German, "7"},
                    Case{"analysis_de.txt", Language::German, "GEHEIM7"},
                    Case{"analysis_de.txt", Language::German, "Z9Y8X7WVUT6S5RQPON4M"},
                    Case{"analysis_en.txt", Language::English, "Q"},
                    Case{"analysis_en.txt", Language::English, "SECRET1"},
                    Case{"analysis_en.txt", Language::English, "0A1B2C3D4E5F6G7H8I9J"}));

// Keywords whose multiples fit the text as well: the ranking must name the
// length itself, and a multiple only below it.
TEST(LengthRanking, PutsTheTrueLengthBeforeItsMultiplesAndDivisors) {
  const std::string text = ReadText("analysis_en.txt");
  for (const std::string keyword : {"AB", "ZZZY", "KEY4KEX"}) {
    const Analysis analysis = Analyse(Encipher(text, keyword), {Language::English, {}, 60});
    ASSERT_FALSE(analysis.lengths.empty());
    EXPECT_EQ(analysis.lengths.front().length, keyword.size()) << keyword;
    for (const LengthCandidate& other : analysis.lengths) {
      if (other.length != keyword.size()) {
        EXPECT_LT(other.share, 0.01) << keyword << " " << other.length;
      }
    }
  }
}

// On a longer text only the lengths whose codes recur most, and their
// divisors, are weighed in full.
TEST(LengthRanking, OnALongerTextFindsTheLengthAmongThoseWhoseCodesRecur) {
  const std::string text = ReadText("analysis_de.txt") + ReadText("analysis_en.txt");
  for (const std::string keyword : {"KEY4KEX", "Z9Y8X7WVUT6S5RQPON4M"}) {
    const std::string ciphertext = Encipher(text, keyword);
    const auto recurring = RecurringLengths(ciphertext, 200, 12);
    ASSERT_FALSE(recurring.empty());
    EXPECT_EQ(recurring.front() % keyword.size(), 0u) << keyword << ": " << recurring.front();

    const Analysis analysis = Analyse(ciphertext, {});
    ASSERT_FALSE(analysis.lengths.empty());
    EXPECT_EQ(analysis.lengths.front().length, keyword.size()) << keyword;
    EXPECT_EQ(Encipher(text, analysis.lengths.front().keyword), ciphertext) << keyword;
  }
}

// A keyword whose characters are all alike enciphers as the one character.
TEST(LengthRanking, AKeywordOfOneRepeatedCharacterIsFoundAsThatCharacter) {
  const std::string text = ReadText("analysis_de.txt");
  const Analysis analysis = Analyse(Encipher(text, "MMMMMM"), {});
  ASSERT_FALSE(analysis.lengths.empty());
  EXPECT_EQ(analysis.lengths.front().keyword, "M");
  EXPECT_TRUE(analysis.confident);
}

TEST(Confidence, ATextTooShortOrNotProseIsNotBroken) {
  const std::string text = ReadText("analysis_de.txt");
  struct Short {
    std::string ciphertext;
    const char* what;
  };
  std::string noise;
  for (int i = 0; i < 600; ++i) noise += static_cast<char>((i * 7919 + 13) % 251);
  for (const Short& s :
       {Short{"", "empty"}, Short{Encipher(text.substr(0, 19), "K"), "19 codes"},
        Short{Encipher(text.substr(0, 50), "Z9Y8X7WVUT6S5RQPON4M"), "2.5 per keyword character"},
        Short{noise, "not prose"}}) {
    const Analysis analysis = Analyse(s.ciphertext, {});
    EXPECT_FALSE(analysis.confident) << s.what;
    EXPECT_GE(analysis.codesNeeded, 60u) << s.what;
  }
}

// Texts whose every code repeats the one a keyword length before fit many
// keywords alike: the ranking is shown, but no keyword is given as sure.
TEST(Confidence, ADegenerateTextIsNeverSure) {
  struct Degenerate {
    std::string plaintext;
    const char* keyword;
  };
  for (const Degenerate& d :
       {Degenerate{std::string(600, '\n'), "Q7RKZ2MXPLW3NBV8TYHJ4C"},
        Degenerate{[] {
                     std::string breaks;
                     for (int i = 0; i < 300; ++i) breaks += "\r\n";
                     return breaks;
                   }(),
                   "GEHEIM7"},
        Degenerate{std::string(450, 'e'), "KEY"}, Degenerate{std::string(450, ' '), "Z9Y8X7"}}) {
    const Analysis analysis = Analyse(Encipher(d.plaintext, d.keyword), {});
    ASSERT_FALSE(analysis.lengths.empty()) << d.keyword;
    EXPECT_FALSE(analysis.confident) << d.keyword << ": " << analysis.lengths.front().keyword;
    EXPECT_LT(analysis.lengths.front().share, 0.99) << d.keyword;
  }
}

// A key that reads none of a text's codes as any plaintext must not win on
// its pairs: each such code is a stray and costs its own chance, whatever
// follows it. Spaces and line breaks alone, under "0", read as prose under no
// other key.
TEST(Confidence, AKeyThatReadsNoCodeIsNoAnswer) {
  std::string plaintext;
  for (const int spaces : {4, 4, 4, 4, 4, 2, 2, 4, 6, 8})
    plaintext += std::string(spaces, ' ') + "\r\n";
  for (const Language language : {Language::German, Language::English}) {
    const Analysis analysis = Analyse(Encipher(plaintext, "0"), {language, {}, 0});
    ASSERT_FALSE(analysis.lengths.empty());
    const LengthCandidate& best = analysis.lengths.front();
    EXPECT_TRUE(!analysis.confident ||
                Encipher(plaintext, best.keyword) == Encipher(plaintext, "0"))
        << best.keyword << " " << best.share;
    EXPECT_TRUE(best.share < 0.99 || Encipher(plaintext, best.keyword) == Encipher(plaintext, "0"))
        << best.keyword << " " << best.share;
  }
}

// A short text is broken where its evidence allows.
TEST(Confidence, AShortTextIsBrokenWhereItsEvidenceAllows) {
  const std::string text = ReadText("analysis_de.txt");
  for (const auto& [size, keyword] :
       {std::pair<std::size_t, std::string>{40, "GEHEIM7"}, {59, "K"}, {32, "AB"}}) {
    const std::string plaintext = text.substr(0, size);
    const Analysis analysis = Analyse(Encipher(plaintext, keyword), {});
    ASSERT_FALSE(analysis.lengths.empty()) << keyword;
    EXPECT_TRUE(analysis.confident) << keyword;
    EXPECT_EQ(Encipher(plaintext, analysis.lengths.front().keyword), Encipher(plaintext, keyword))
        << keyword << ": " << analysis.lengths.front().keyword;
  }
}

// Texts in no language: random letters with a space now and then fit one
// keyword a little better than the rest by their counts alone, and the
// models' chances, far from such a text's, would call a wrong keyword sure.
// Whatever the analysis finds here, it is sure only where it is right; and
// a text of random capitals long enough to break says that it does not read
// as the language.
TEST(Confidence, IsNeverSureOfAWrongKeywordForATextInNoLanguage) {
  using Random = std::mt19937_64;
  const auto drawn = [](std::string_view codes) {
    return [codes](std::size_t size, Random& random) {
      std::string text(size, ' ');
      for (char& c : text) c = codes[random() % codes.size()];
      return text;
    };
  };
  const std::string prose = ReadText("analysis_de.txt") + ReadText("analysis_en.txt");
  struct Kind {
    const char* name;
    std::function<std::string(std::size_t, Random&)> make;
  };
  const Kind kinds[] = {
      {"capitals, one in ten a space", drawn("ABCDEFGHIJKLMNOPQRSTUVWXYZ   ")},
      {"capital words",
       [](std::size_t size, Random& random) {
         std::string text;
         while (text.size() < size) {
           text += ' ';
           for (std::size_t n = 1 + random() % 10; n > 0; --n)
             text += static_cast<char>('A' + random() % 26);
         }
         return text.substr(1, size);
       }},
      {"bytes",
       [](std::size_t size, Random& random) {
         std::string text(size, ' ');
         for (char& c : text) c = static_cast<char>(random() % 256);
         return text;
       }},
      {"small letters", drawn("abcdefghijklmnopqrstuvwxyz")},
      {"digits", drawn("0123456789 ")},
      {"hexadecimal", drawn("0123456789abcdef")},
      {"base64", drawn("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")},
      {"prose shuffled",
       [&prose](std::size_t size, Random& random) {
         std::string text;
         while (text.size() < size) text += prose;
         text.resize(size);
         std::shuffle(text.begin(), text.end(), random);
         return text;
       }},
  };
  for (const Kind& kind : kinds) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      Random random(seed);
      const std::string keyword =
          std::string("YARTS2X5TK7QZ0MWE3PLUB9GHC4").substr(0, 1 + seed % 12);
      const std::string plaintext =
          kind.make(std::max<std::size_t>(120, 110 * keyword.size()), random);
      const std::string ciphertext = Encipher(plaintext, keyword);
      const Language language = seed % 2 == 0 ? Language::German : Language::English;
      const Analysis analysis = Analyse(ciphertext, {language, {}, 0});
      ASSERT_FALSE(analysis.lengths.empty());
      const std::string& found = analysis.lengths.front().keyword;
      EXPECT_TRUE(!analysis.confident || Encipher(plaintext, found) == ciphertext)
          << kind.name << ", seed " << seed << ": " << keyword << " found as " << found << " ("
          << analysis.lengths.front().share << ")";
      if (&kind == &kinds[0]) {
        EXPECT_EQ(Judge(analysis, ciphertext.size()).doubt, Doubt::NotTheLanguage)
            << "seed " << seed;
      }
    }
  }
}

// Prose read under its keyword follows the language's order of codes: its
// pairs and triples are likelier than its codes alone; the same codes
// shuffled, or random capitals, are not.
TEST(OrderGain, ProseGainsByItsOrderAndShuffledCodesLose) {
  for (const auto& [file, language] : {std::pair{"analysis_de.txt", Language::German},
                                       std::pair{"analysis_en.txt", Language::English}}) {
    const LanguageModel& model = LanguageModel::Of(language);
    std::string text;
    for (const char c : ReadText(file))
      text += static_cast<char>(UpperAscii(static_cast<std::uint8_t>(c)));
    EXPECT_GT(OrderGain(text, model), 1.0) << file;
    std::mt19937_64 random(7);
    std::shuffle(text.begin(), text.end(), random);
    EXPECT_LT(OrderGain(text, model), -1.0) << file;
    std::string capitals(text.size(), ' ');
    for (char& c : capitals) c = "ABCDEFGHIJKLMNOPQRSTUVWXYZ   "[random() % 29];
    EXPECT_LT(OrderGain(capitals, model), -1.0) << file;
  }
}

// However long a keyword the options allow, the lengths are weighed at a
// bounded cost, and the keyword is still found.
TEST(LengthRanking, ALongestLengthFarBeyondTheTextStillFindsTheKeyword) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += ReadText(i % 2 == 0 ? "analysis_de.txt" : "analysis_en.txt");
  const std::string ciphertext = Encipher(text, "KEY4KEX");
  const Analysis analysis = Analyse(ciphertext, {Language::German, {}, 1000000000});
  ASSERT_FALSE(analysis.lengths.empty());
  EXPECT_EQ(analysis.lengths.front().keyword, "KEY4KEX");
  EXPECT_TRUE(analysis.confident);
}

// The chances of the code after two others make a whole, for pairs counted
// often, rarely and never, as those after one code do; and the triples tell
// more than the pairs: "E" is likelier after "TH" than after "H" alone.
TEST(LanguageModel, TheChancesAfterTwoCodesMakeAWhole) {
  for (const Language language : {Language::German, Language::English}) {
    const LanguageModel& model = LanguageModel::Of(language);
    for (const auto& [a, b] : {std::pair<int, int>{'E', ' '},
                               {'T', 'H'},
                               {'S', 'C'},
                               {'\r', '\n'},
                               {'Q', 'Z'},
                               {0, 255}}) {
      double afterOne = 0;
      double afterTwo = 0;
      for (int c = 0; c < 256; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        afterOne += std::exp(model.After(static_cast<std::uint8_t>(b), code));
        afterTwo += model.Third(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), code);
      }
      EXPECT_NEAR(afterOne, 1, 1e-3) << a << " " << b;
      EXPECT_NEAR(afterTwo, 1, 1e-3) << a << " " << b;
    }
  }
  const LanguageModel& english = LanguageModel::Of(Language::English);
  EXPECT_GT(english.Third('T', 'H', 'E'), 1.2 * std::exp(english.After('H', 'E')));
}

// The plaintext shown reads as written where deciphering cannot: a space
// comes back as a space, not as ":".
TEST(Plaintext, ShowsSpacesAndPunctuationAsWritten) {
  const std::string text = ReadText("analysis_en.txt");
  std::string upper;
  for (const char c : text) upper += static_cast<char>(UpperAscii(static_cast<std::uint8_t>(c)));
  for (const std::string keyword : {"K", "ZZ9", "SECRET1"}) {
    const std::string ciphertext = Encipher(text, keyword);
    PlaintextReader reader(keyword, LanguageModel::Of(Language::English));
    std::string shown;
    // In pieces, as the command reads a long text.
    reader.Read(std::string_view(ciphertext).substr(0, 101), shown);
    reader.Read(std::string_view(ciphertext).substr(101), shown);
    reader.Finish(shown);
    ASSERT_EQ(shown.size(), upper.size());
    std::size_t same = 0;
    for (std::size_t i = 0; i < upper.size(); ++i) same += shown[i] == upper[i] ? 1 : 0;
    EXPECT_GE(same, upper.size() - 3) << keyword << ":\n" << shown;
    EXPECT_NE(TransformText(ciphertext, keyword, CipherMode::Decipher), upper)
        << "deciphering differs";
  }
}

// A keyword character changed by hand reads its column again and only it:
// each of its codes is the likelier of its readings between its neighbours
// as they stand (the first reading where both are alike), worked out here
// code by code; every other code stays as it was read.
TEST(ColumnReading, AChangedCharacterReadsOnlyItsColumn) {
  const LanguageModel& model = LanguageModel::Of(Language::German);
  const std::string ciphertext = Encipher(ReadText("analysis_de.txt"), "SOMMERREGEN7");
  for (const std::size_t column : {std::size_t{0}, std::size_t{2}, std::size_t{11}}) {
    for (const char key : {'X', 'A', '7'}) {
      std::string keyword = "SOMMERREGEN7";
      const std::string before = PlaintextOf(ciphertext, keyword, model);
      keyword[column] = key;
      std::vector<bool> changed(keyword.size(), false);
      changed[column] = true;
      std::string after = before;
      ASSERT_TRUE(ReadColumnsAgain(ciphertext, keyword, changed, after, model));
      ASSERT_EQ(after.size(), before.size());
      for (std::size_t i = 0; i < after.size(); ++i) {
        if (i % keyword.size() != column) {
          ASSERT_EQ(after[i], before[i]) << "position " << i << " outside column " << column;
          continue;
        }
        const Readings r = PlaintextReadingsOf(static_cast<std::uint8_t>(ciphertext[i]),
                                               static_cast<std::uint8_t>(key));
        const auto score = [&](std::uint8_t c) {
          double s =
              i == 0 ? model.Code(c) : model.After(static_cast<std::uint8_t>(before[i - 1]), c);
          if (i + 1 < before.size()) s += model.After(c, static_cast<std::uint8_t>(before[i + 1]));
          return s;
        };
        const std::uint8_t expected =
            r.count == 2 && score(r.codes[1]) > score(r.codes[0]) ? r.codes[1] : r.codes[0];
        ASSERT_EQ(static_cast<std::uint8_t>(after[i]), expected) << "position " << i;
      }
    }
  }
}

// Neighbouring columns changed together, or every column, are read as one
// run; every column changed reads as the whole text read anew.
TEST(ColumnReading, EveryColumnChangedReadsAsTheWholeText) {
  const LanguageModel& model = LanguageModel::Of(Language::English);
  const std::string text = ReadText("analysis_en.txt");
  const std::string ciphertext = Encipher(text, "KEY9");
  std::string plaintext = PlaintextOf(ciphertext, "ABCD", model);
  ASSERT_TRUE(ReadColumnsAgain(ciphertext, "KEY9", {true, true, true, true}, plaintext, model));
  EXPECT_EQ(plaintext, PlaintextOf(ciphertext, "KEY9", model));

  // Two neighbours corrected at once: the text outside them stays, and the
  // right keyword there reads the text back.
  std::string partly = PlaintextOf(ciphertext, "KXZ9", model);
  const std::string wrong = partly;
  ASSERT_TRUE(ReadColumnsAgain(ciphertext, "KEY9", {false, true, true, false}, partly, model));
  const std::string right = PlaintextOf(ciphertext, "KEY9", model);
  for (std::size_t i = 0; i < partly.size(); ++i) {
    EXPECT_EQ(partly[i], i % 4 == 1 || i % 4 == 2 ? right[i] : wrong[i]) << "position " << i;
  }
}

TEST(ColumnReading, StopsWhenCancelled) {
  const LanguageModel& model = LanguageModel::Of(Language::German);
  std::string ciphertext;
  while (ciphertext.size() < (3u << 20)) ciphertext += Encipher(ReadText("analysis_de.txt"), "AB");
  std::string plaintext(ciphertext.size(), 'A');
  const std::atomic<bool> cancelled{true};
  EXPECT_FALSE(ReadColumnsAgain(ciphertext, "AB", {true, false}, plaintext, model, &cancelled));
}

}  // namespace
}  // namespace quillmar::analysis
