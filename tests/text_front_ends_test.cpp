// The filter's UTF-8 text and the window's UTF-16 text map alike. The
// window receives a paste as QString::fromUtf8 decodes the clipboard's
// UTF-8 and reads it with toSingleByte; the filter decodes the bytes itself,
// in pieces as reads give them. Qt is the oracle for the decoding, the
// window's mapping for the codes. Each test runs on every vector path of
// the window's mapping.
#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <string>

#include "EveryPath.h"
#include "SingleByteText.h"
#include "Utf8Text.h"

namespace quillmar::codepage {
namespace {

class TextFrontEnds : public testing::OnEveryPath {};

std::string asTheWindowReads(const std::string& utf8) {
  return toSingleByte(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// The filter's codes for `utf8` given in pieces that end at `cuts`.
std::string asTheFilterReads(const std::string& utf8, const std::vector<std::size_t>& cuts) {
  Utf8ToCodes decode;
  std::string codes;
  std::size_t from = 0;
  for (const std::size_t cut : cuts) {
    decode.Map(std::string_view(utf8).substr(from, cut - from), false, codes);
    from = cut;
  }
  decode.Map(std::string_view(utf8).substr(from), true, codes);
  return codes;
}

std::string hex(const std::string& bytes) {
  std::string out;
  for (const char b : bytes) {
    out += "0123456789abcdef"[(static_cast<unsigned char>(b) >> 4) & 0xF];
    out += "0123456789abcdef"[static_cast<unsigned char>(b) & 0xF];
    out += ' ';
  }
  return out;
}

// Every byte where the decoding of UTF-8 changes its mind: ASCII and the
// line breaks, each end of the continuation bytes and of their narrowed
// ranges after E0, ED, F0 and F4, the lead bytes that cannot begin a
// character, and the byte-order mark's bytes.
const unsigned char kBorders[] = {0x00, 0x0A, 0x0D, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F,
                                  0xA0, 0xBB, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1,
                                  0xE2, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};

// Every sequence of up to four border bytes, cut once at every place.
TEST_P(TextFrontEnds, EveryShortSequenceInEveryCutAsQtDecodesIt) {
  constexpr std::size_t n = std::size(kBorders);
  for (std::size_t length = 1; length <= 4; ++length) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < length; ++i) count *= n;
    for (std::size_t index = 0; index < count; ++index) {
      std::string bytes;
      for (std::size_t rest = index, i = 0; i < length; ++i, rest /= n) {
        bytes += static_cast<char>(kBorders[rest % n]);
      }
      const std::string expected = asTheWindowReads(bytes);
      for (std::size_t cut = 0; cut <= length; ++cut) {
        ASSERT_EQ(asTheFilterReads(bytes, {cut}), expected) << hex(bytes) << "cut at " << cut;
      }
    }
  }
}

// Longer texts of valid and ill-formed pieces, read in pieces of one to
// five bytes, and byte by byte.
TEST_P(TextFrontEnds, RandomTextsInRandomPiecesAsQtDecodesThem) {
  std::mt19937 random(1616);
  const std::string parts[] = {"a",
                               "Z ",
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
                               "\xed\xa0\x80",
                               "\xc0\xaf",
                               "\xf4\x90\x80\x80",
                               "\xe2\x80\xa8",
                               "\x80",
                               "\xc2\xa0"};
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (auto n = random() % 40; n > 0; --n) text += parts[random() % std::size(parts)];
    std::vector<std::size_t> pieces;
    std::vector<std::size_t> bytes;
    for (std::size_t at = 0; at < text.size(); bytes.push_back(++at)) {
      if (random() % 3 == 0) pieces.push_back(at);
    }
    const std::string expected = asTheWindowReads(text);
    ASSERT_EQ(asTheFilterReads(text, pieces), expected) << hex(text);
    ASSERT_EQ(asTheFilterReads(text, bytes), expected) << hex(text);
  }
}

std::string utf8Of(const QString& text) { return text.toUtf8().toStdString(); }

std::string filterShows(const std::string& codes) {
  std::string text;
  CodesToUtf8().Map(codes, true, text);
  return text;
}

// Codes -> text and back through both front ends: each of the 256 codes,
// every pair of them (so every code before and after a CR and an LF), and
// random texts.
TEST_P(TextFrontEnds, EveryCodeShowsAndReadsBackAlike) {
  std::vector<std::string> texts;
  for (int first = 0; first < 256; ++first) {
    texts.emplace_back(1, static_cast<char>(first));
    for (int second = 0; second < 256; ++second) {
      texts.push_back({static_cast<char>(first), static_cast<char>(second)});
    }
  }
  std::mt19937 random(256);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (auto n = random() % 3000; n > 0; --n) {
      text += static_cast<char>(random() % 4 ? 'a' + random() % 26 : random() % 256);
    }
    texts.push_back(text);
  }
  for (const std::string& codes : texts) {
    const QString windowShows = fromSingleByte(codes);
    ASSERT_EQ(filterShows(codes), utf8Of(windowShows)) << hex(codes);
    ASSERT_EQ(asTheFilterReads(utf8Of(windowShows), {}), toSingleByte(windowShows)) << hex(codes);
  }
}

QUILLMAR_ON_EVERY_PATH(Paths, TextFrontEnds);

}  // namespace
}  // namespace quillmar::codepage
