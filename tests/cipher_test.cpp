#include "cipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "EveryPath.h"

namespace quillmar {
namespace {

// The results of both rules for every pair of codes, worked out once apart
// from the program's code, from the rules as they are written
// (tests/data/cipher_tables.awk), and checked in.
using Table = std::array<std::array<std::uint8_t, 256>, 256>;

Table readTable(const char* name) {
  std::ifstream file(std::string(QUILLMAR_TEST_DATA "/") + name);
  Table table{};
  std::string line;
  for (std::size_t m = 0; m < 256; ++m) {
    if (!std::getline(file, line) || line.size() != 512) {
      ADD_FAILURE() << name << ": line " << m + 1 << " is missing or short";
      return table;
    }
    for (std::size_t k = 0; k < 256; ++k)
      table[m][k] = static_cast<std::uint8_t>(std::stoi(line.substr(2 * k, 2), nullptr, 16));
  }
  return table;
}

const Table& encipherTable() {
  static const Table table = readTable("encipher.txt");
  return table;
}

const Table& decipherTable() {
  static const Table table = readTable("decipher.txt");
  return table;
}

TEST(CipherChars, MatchTheTablesForAllPairsOfCodes) {
  for (std::size_t m = 0; m < 256; ++m) {
    for (std::size_t k = 0; k < 256; ++k) {
      const auto mu = static_cast<std::uint8_t>(m);
      const auto ku = static_cast<std::uint8_t>(k);
      ASSERT_EQ(EncipherChar(mu, ku), encipherTable()[m][k]) << "m=" << m << " k=" << k;
      ASSERT_EQ(DecipherChar(mu, ku), decipherTable()[m][k]) << "m=" << m << " k=" << k;
    }
  }
}

TEST(CipherChars, ShiftLettersCyclically) {
  // Keyword letter j shifts by j places (A = 1 ... Z = 26, which leaves a letter alone).
  for (int i = 1; i <= 26; ++i) {
    for (int j = 1; j <= 26; ++j) {
      const auto m = static_cast<std::uint8_t>('A' + i - 1);
      const auto k = static_cast<std::uint8_t>('A' + j - 1);
      EXPECT_EQ(EncipherChar(m, k), 'A' + (i + j - 1) % 26) << m << k;
      EXPECT_EQ(DecipherChar(EncipherChar(m, k), k), m) << m << k;
    }
  }
}

TEST(CipherChars, NamedValues) {
  EXPECT_EQ(EncipherChar('A', 'A'), 'B');
  EXPECT_EQ(EncipherChar('Z', 'A'), 'A');
  EXPECT_EQ(EncipherChar('H', 'Z'), 'H');
  EXPECT_EQ(DecipherChar('A', 'A'), 'Z');
  EXPECT_EQ(DecipherChar(10, 'Z'), 240);  // a line feed under Z takes the unsigned branch
  EXPECT_EQ(EncipherChar(0, 0), 256 - 64);
  EXPECT_EQ(EncipherChar(255, 255), (255 + 255 - 64 - 26) % 256);
}

TEST(UpperAscii, ChangesOnlySmallAsciiLetters) {
  for (int c = 0; c < 256; ++c) {
    const int expected = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
    EXPECT_EQ(UpperAscii(static_cast<std::uint8_t>(c)), expected) << c;
  }
}

std::string encipher(std::string_view text, std::string_view key) {
  return TransformText(text, key, CipherMode::Encipher);
}
std::string decipher(std::string_view text, std::string_view key) {
  return TransformText(text, key, CipherMode::Decipher);
}

TEST(TransformText, KeywordRepeatsOverEveryCharacter) {
  // Hand-worked: H+K=S, A+E=F, L+Y=K, L+K=W, O+E=T; the space and the line
  // break use up keyword characters like letters do.
  EXPECT_EQ(encipher("HALLO", "KEY"), "SFKWT");
  EXPECT_EQ(encipher("hallo", "KEY"), "SFKWT");
  EXPECT_EQ(decipher("SFKWT", "KEY"), "HALLO");
  EXPECT_EQ(decipher("sfkwt", "KEY"), "HALLO");
  EXPECT_EQ(encipher("A B", "AAA"), std::string("B") + char(' ' + 1) + "C");
  EXPECT_EQ(encipher("A\r\nB", "ABCD"), "B\x0f\rF");  // CR+B-64 = 15, LF+C-64 = 13
}

TEST(TransformText, LongKeywordUsesOnlyItsStart) {
  // A+A = B, B+B = D: each text letter meets its own keyword letter.
  EXPECT_EQ(encipher("AB", "ABCDEFGH"), "BD");
}

TEST(TransformText, OneCharacterKeywordShiftsAlike) {
  EXPECT_EQ(encipher("ABCXYZ", "C"), "DEFABC");
}

TEST(TransformText, NonLettersDoNotComeBack) {
  // What a round trip returns for characters other than letters, under
  // every keyword letter.
  struct Case {
    char in;
    char back;
  };
  const Case cases[] = {{' ', ':'}, {'\r', '\''}, {'\n', '$'}, {'\t', '#'}};
  for (char key = 'A'; key <= 'Z'; ++key) {
    const std::string k(1, key);
    for (const Case& c : cases) {
      EXPECT_EQ(decipher(encipher(std::string(1, c.in), k), k), std::string(1, c.back))
          << "code " << int(c.in) << " under " << key;
    }
    for (char digit = '0'; digit <= '9'; ++digit) {
      EXPECT_EQ(decipher(encipher(std::string(1, digit), k), k),
                std::string(1, char('J' + digit - '0')))
          << digit << " under " << key;
    }
  }
}

TEST(TransformText, LettersUnderAlphanumericKeywordsComeBackInCapitals) {
  std::mt19937 random(20261215);
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  const std::string keyChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int round = 0; round < 200; ++round) {
    std::string text(1 + random() % 300, ' ');
    for (char& c : text) c = letters[random() % letters.size()];
    std::string key(1 + random() % 20, ' ');
    for (char& c : key) c = keyChars[random() % keyChars.size()];
    const std::string enciphered = encipher(text, key);
    for (const char c : enciphered) {
      ASSERT_GE(static_cast<unsigned char>(c), 49);
      ASSERT_LE(static_cast<unsigned char>(c), 90);
    }
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(UpperAscii(static_cast<std::uint8_t>(c)));
    ASSERT_EQ(decipher(enciphered, key), upper) << text << " / " << key;
  }
}

TEST(TransformText, TextsAndKeywordsOfAnyLength) {
  // Past the old 16-bit limits: every character still meets its keyword character.
  for (const std::size_t textLength : {65534u, 65535u, 65536u, 200003u}) {
    for (const std::size_t keyLength : {1u, 65535u, 65536u, 70001u}) {
      std::string text(textLength, ' ');
      for (std::size_t i = 0; i < textLength; ++i) text[i] = static_cast<char>(i * 7 % 256);
      std::string key(keyLength, ' ');
      for (std::size_t i = 0; i < keyLength; ++i) key[i] = static_cast<char>('A' + i * 11 % 26);
      for (const CipherMode mode : {CipherMode::Encipher, CipherMode::Decipher}) {
        const std::string result = TransformText(text, key, mode);
        ASSERT_EQ(result.size(), textLength);
        for (std::size_t i = 0; i < textLength; ++i) {
          const std::size_t m = UpperAscii(static_cast<std::uint8_t>(text[i]));
          const std::size_t k = static_cast<std::uint8_t>(key[i % keyLength]);
          const int expected =
              mode == CipherMode::Encipher ? encipherTable()[m][k] : decipherTable()[m][k];
          ASSERT_EQ(static_cast<std::uint8_t>(result[i]), expected)
              << "position " << i << " of " << textLength << ", keyword " << keyLength;
        }
      }
    }
  }
}

// The plain reference every path is held to: one code at a time, from the
// character rules the tables above vouch for.
std::string reference(std::string_view text, std::string_view key, CipherMode mode) {
  std::string result(text.size(), ' ');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t m = UpperAscii(static_cast<std::uint8_t>(text[i]));
    const auto k = static_cast<std::uint8_t>(key[i % key.size()]);
    result[i] =
        static_cast<char>(mode == CipherMode::Encipher ? EncipherChar(m, k) : DecipherChar(m, k));
  }
  return result;
}

// Each vector path this processor has, over every keyword length up to 130
// and every alignment of the text up to 63, on texts of every code.
class EveryPath : public testing::OnEveryPath {};

TEST_P(EveryPath, MatchesThePlainReference) {
  std::mt19937 random(16122026);
  alignas(64) char buffer[64 + 1000];
  for (char& c : buffer) c = static_cast<char>(random());
  for (std::size_t length = 1; length <= 130; ++length) {
    std::string key(length, ' ');
    for (char& c : key) c = static_cast<char>(random());
    for (std::size_t alignment = 0; alignment < 64; ++alignment) {
      const std::string_view text(buffer + alignment, 700 + random() % 300);
      for (const CipherMode mode : {CipherMode::Encipher, CipherMode::Decipher}) {
        ASSERT_EQ(TransformText(text, key, mode), reference(text, key, mode))
            << "keyword length " << length << ", alignment " << alignment;
      }
    }
  }
}

TEST_P(EveryPath, TheKeywordRunsOnAcrossPieces) {
  std::mt19937 random(1612);
  std::string text(5000, ' ');
  for (char& c : text) c = static_cast<char>(random());
  for (const std::size_t length : {1u, 7u, 64u, 65u, 65537u}) {
    std::string key(length, ' ');
    for (char& c : key) c = static_cast<char>(random());
    KeywordRun run(key, CipherMode::Encipher);
    std::string pieces = text;  // each piece in place
    for (std::size_t at = 0; at < pieces.size();) {
      const std::size_t size = std::min<std::size_t>(random() % 200, pieces.size() - at);
      run.Apply(std::string_view(pieces).substr(at, size), pieces.data() + at);
      at += size;
    }
    EXPECT_EQ(pieces, reference(text, key, CipherMode::Encipher)) << "keyword length " << length;
  }
}

// From 4 MiB on, a path writes its result straight to memory, past the
// caches, after a few codes one at a time that bring the result to a whole
// vector: texts at that size and past it, the result at several alignments,
// the keyword already under way.
TEST_P(EveryPath, TextsOfFourMebibytesAndMore) {
  constexpr std::size_t kStreamed = 4u << 20;
  std::mt19937 random(4096);
  std::string text(kStreamed + 131, ' ');
  for (char& c : text) c = static_cast<char>(random());
  std::vector<char> out(text.size() + 64);
  for (const std::size_t size : {kStreamed, kStreamed + 131}) {
    const std::string_view whole(text.data(), size);
    for (const std::size_t length : {1u, 7u, 65537u}) {
      std::string key(length, ' ');
      for (char& c : key) c = static_cast<char>(random());
      for (const CipherMode mode : {CipherMode::Encipher, CipherMode::Decipher}) {
        const std::string expected = reference(whole, key, mode);
        for (const std::size_t alignment : {0u, 59u}) {  // the large piece at 5 and at 64
          KeywordRun run(key, mode);
          // Five codes first, so that the large piece starts inside the keyword.
          run.Apply(whole.substr(0, 5), out.data() + alignment);
          run.Apply(whole.substr(5), out.data() + alignment + 5);
          ASSERT_TRUE(std::equal(expected.begin(), expected.end(), out.begin() + alignment))
              << size << " codes, keyword length " << length << ", alignment " << alignment;
        }
      }
    }
  }
}

QUILLMAR_ON_EVERY_PATH(Cipher, EveryPath);

TEST(TransformText, EmptyTextGivesEmptyResult) {
  EXPECT_EQ(encipher("", "KEY"), "");
  EXPECT_EQ(encipher("", ""), "");
}

TEST(TransformText, EmptyKeywordIsRefused) {
  EXPECT_THROW(encipher("TEXT", ""), std::invalid_argument);
  EXPECT_THROW(decipher("TEXT", ""), std::invalid_argument);
}

}  // namespace
}  // namespace quillmar
