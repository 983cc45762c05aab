#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Utf8Text.h"

namespace quillmar::codepage {
namespace {

std::string codesOf(std::string_view text) {
  std::string codes;
  Utf8ToCodes().Map(text, true, codes);
  return codes;
}

std::string textOf(std::string_view codes) {
  std::string text;
  CodesToUtf8().Map(codes, true, text);
  return text;
}

struct Case {
  const char* name;
  std::string utf8;
  std::string codes;
};

class Mapping : public ::testing::TestWithParam<Case> {};

TEST_P(Mapping, Utf8ToCodes) { EXPECT_EQ(codesOf(GetParam().utf8), GetParam().codes); }

INSTANTIATE_TEST_SUITE_P(
    TextMapping, Mapping,
    ::testing::Values(Case{"ascii", "Hallo, Welt!", "Hallo, Welt!"},
                      Case{"umlauts",
                           "Gr\xc3\xbc\xc3\x9f"
                           "e",
                           "Gr\xfc\xdf"
                           "e"},
                      Case{"euro", "\xe2\x82\xac", "\x80"},
                      Case{"every_line_break_is_CR_LF",
                           "a\nb\r\nc\rd\xe2\x80\xa8"
                           "e",
                           "a\r\nb\r\nc\r\nd\r\ne"},
                      Case{"stand_ins_read_back", "\xe2\x90\x80\xe2\x8d\xbd\xe2\xb8\x97",
                           std::string("\0\xa0\xad", 3)},
                      Case{"outside_the_code_page", "\xe2\x9c\x93 \xf0\x9f\x98\x80", "? ?"},
                      // Ill-formed sequences: one '?' for each byte, as Qt decodes them
                      // for the window (worked out with QString::fromUtf8 by hand).
                      Case{"invalid_bytes",
                           "a\xff"
                           "b\xc3"
                           "c\xe2\x82",
                           "a?b?c??"},
                      Case{"overlong_and_surrogate", "\xc0\x80\xed\xa0\x80", "?????"},
                      Case{"cut_short_before_a_letter",
                           "\xf0\x9f\x98"
                           "A",
                           "???A"},
                      Case{"beyond_the_last_character", "\xf4\x90\x80\x80", "????"},
                      // A byte-order mark that opens the text is dropped; later ones are '?'.
                      Case{"opening_byte_order_mark", "\xef\xbb\xbfKEY", "KEY"},
                      Case{"second_byte_order_mark",
                           "\xef\xbb\xbf\xef\xbb\xbf"
                           "A",
                           "?A"},
                      Case{"byte_order_mark_inside", "A\xef\xbb\xbf", "A?"},
                      Case{"byte_order_mark_cut_short",
                           "\xef\xbb"
                           "A",
                           "??A"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TextMapping, CodesShowAsTheWindowShowsThem) {
  EXPECT_EQ(textOf("a\r\nb"), "a\nb");
  EXPECT_EQ(textOf(std::string("\0\r\n\x81\xa0", 5)), "\xe2\x90\x80\n\xe2\x8c\xb8\xe2\x8d\xbd");
  EXPECT_EQ(textOf("\r"), "\xe2\x90\x8d");  // a lone CR at the end is a code
}

// Any cut of the input into pieces gives what the whole gives.
TEST(TextMapping, PiecesMapAsTheWhole) {
  std::mt19937 random(1612);
  const std::string alphabet[] = {"a",
                                  "\r",
                                  "\n",
                                  "\r\n",
                                  "\xc3\xa4",
                                  "\xe2\x82\xac",
                                  "\xf0\x9f\x98\x80",
                                  "\xff",
                                  "\xe2\x90\x8d",
                                  "\xef\xbb\xbf",
                                  "\xe2\x82",
                                  "\xed\xa0"};
  for (int round = 0; round < 500; ++round) {
    std::string text;
    for (auto n = random() % 60; n > 0; --n) text += alphabet[random() % std::size(alphabet)];
    const std::string codes = codesOf(text);

    Utf8ToCodes decode;
    CodesToUtf8 encode;
    std::string pieceCodes;
    std::string pieceText;
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t size = std::min<std::size_t>(random() % 5, text.size() - at);
      const bool last = at + size == text.size();
      std::string codesOfPiece;
      decode.Map(std::string_view(text).substr(at, size), last, codesOfPiece);
      pieceCodes += codesOfPiece;
      encode.Map(codesOfPiece, last, pieceText);
      at += size;
      if (last) break;
    }
    ASSERT_EQ(pieceCodes, codes) << text;
    ASSERT_EQ(pieceText, textOf(codes)) << text;
  }
}

// What a ciphertext written with --text looks like read as bytes: UTF-8
// with characters of more than one byte and nothing ill-formed; the bytes
// of a single-byte code page almost never are.
TEST(TextMapping, Utf8TextIsToldFromBytes) {
  const struct {
    std::string bytes;
    bool text;
  } cases[] = {
      {"", false},
      {"ASCII alone, as bytes are too", false},
      {"stand-ins \xe2\x90\x8d\xe2\x90\x8a and an umlaut \xc3\xa4", true},
      {"cut short by the end \xe2\x90", false},
      {"\xc3\xa4 and then cut \xe2\x90", true},
      {"Windows-1252 \xe4 as a byte", false},
      {"\xc3\xa4 beside a stray \x80", false},
      {"an overlong \xc0\xaf", false},
      {"a surrogate \xed\xa0\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsUtf8Text(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace quillmar::codepage
