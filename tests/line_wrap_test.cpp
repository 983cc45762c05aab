#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "LineWrap.h"

namespace quillmar::memo {
namespace {

// Every code one pixel wide, but '#' three and '.' none.
LineWrap wrapAt(int pixels) {
  LineWrap::Advances advances{};
  advances.fill(64);
  advances['#'] = 3 * 64;
  advances['.'] = 0;
  LineWrap wrap;
  wrap.SetMetrics(advances, pixels * 64);
  return wrap;
}

std::vector<std::string> linesOf(memo::LineWrap& wrap, const std::string& text) {
  std::vector<std::string> lines;
  const std::size_t count = wrap.LineCount(text);
  for (std::size_t i = 0; i < count; ++i) {
    const LineWrap::Line line = wrap.LineAt(text, i);
    lines.push_back(text.substr(line.start, line.end - line.start));
  }
  return lines;
}

struct Case {
  const char* name;
  int width;
  std::string text;
  std::vector<std::string> lines;
};

class Wrapping : public ::testing::TestWithParam<Case> {};

TEST_P(Wrapping, BreaksWhereExpected) {
  const Case& c = GetParam();
  memo::LineWrap wrap = wrapAt(c.width);
  EXPECT_EQ(linesOf(wrap, c.text), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    LineWrap, Wrapping,
    ::testing::Values(
        Case{"empty", 10, "", {""}}, Case{"fits", 10, "abc def", {"abc def"}},
        Case{"after the space", 10, "aaaa bbbb cccc", {"aaaa bbbb ", "cccc"}},
        Case{"exactly full", 4, "aaaa bbbb", {"aaaa ", "bbbb"}},
        Case{"after the last of several spaces", 6, "ab    cdefg", {"ab    ", "cdefg"}},
        Case{"spaces hang", 3, "ab          cd", {"ab          ", "cd"}},
        Case{"a long word anywhere", 4, "abcdefghij", {"abcd", "efgh", "ij"}},
        Case{"a long word after a short one", 4, "a bcdefg", {"a ", "bcde", "fg"}},
        Case{"after a dash", 8, "Quill-mar-chiffre", {"Quill-", "mar-", "chiffre"}},
        Case{"en and em dash",
             4,
             "ab\x96"
             "cd\x97"
             "ef",
             {"ab\x96", "cd\x97", "ef"}},
        Case{"not after a dash that follows a space", 5, "ab -cdefg", {"ab ", "-cdef", "g"}},
        Case{"CR LF breaks", 10, "ab\r\ncd\r\n", {"ab", "cd", ""}},
        Case{"lone CR and LF are characters", 3, "a\rb\nc", {"a\rb", "\nc"}},
        Case{"CR before CR LF", 10, "a\r\r\nb", {"a\r", "b"}},
        Case{"break at the width", 3, "abc\r\nd", {"abc", "d"}},
        Case{"wide characters", 7, "a##b#", {"a##", "b#"}},
        Case{"a character wider than the line", 2, "#a", {"#", "a"}},
        Case{"empty lines", 5, "\r\n\r\n", {"", "", ""}},
        Case{"codes above 127", 3, "\xe4\xf6\xfc\xdf\xff", {"\xe4\xf6\xfc", "\xdf\xff"}},
        Case{"weightless codes", 2, "a....b.c", {"a....b.", "c"}}),
    [](const ::testing::TestParamInfo<Case>& row) {
      std::string name = row.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(LineWrap, LineOfPlacesAPositionWhereALineWrapsOnTheLineItStarts) {
  memo::LineWrap wrap = wrapAt(4);
  const std::string text = "abcdefgh\r\nij";
  EXPECT_EQ(wrap.LineOf(text, 0), 0u);
  EXPECT_EQ(wrap.LineOf(text, 3), 0u);
  EXPECT_EQ(wrap.LineOf(text, 4), 1u);
  EXPECT_EQ(wrap.LineOf(text, 8), 1u);  // before the line break
  EXPECT_EQ(wrap.LineOf(text, 10), 2u);
  EXPECT_EQ(wrap.LineOf(text, 12), 2u);  // the end of the text
}

TEST(LineWrap, CountsUpToALimitWithoutLayingOutTheRest) {
  memo::LineWrap wrap = wrapAt(1);
  const std::string text(1000, 'a');
  EXPECT_EQ(wrap.LineCountUpTo(text, 5), 5u);
  EXPECT_EQ(wrap.LineCountUpTo(text, 5000), 1000u);
  EXPECT_EQ(wrap.LineAt(text, 5000).start, 999u);  // past the end: the last line
}

// After any edit, the lines found again from where the edit changed them
// equal the lines of the edited text laid out afresh: on a text of a few
// lines, and on one long enough that lines are found again from kept starts.
TEST(LineWrap, EditsLayOutAgainAsAFreshLayoutWould) {
  struct Size {
    int codes;
    int rounds;
  };
  for (const Size size : {Size{400, 2000}, Size{2500, 100}}) {
    SCOPED_TRACE(size.codes);
    std::mt19937 random(1612);
    const std::string alphabet = "ab -#.\r\n\x96";
    std::string text;
    for (int i = 0; i < size.codes; ++i) text += alphabet[random() % alphabet.size()];
    memo::LineWrap wrap = wrapAt(7);
    for (int round = 0; round < size.rounds; ++round) {
      // Lay out part of the text, as a view would.
      wrap.LineAt(text, random() % (static_cast<std::size_t>(size.codes) / 5));
      const std::size_t from = random() % (text.size() + 1);
      const std::size_t length = std::min<std::size_t>(random() % 4, text.size() - from);
      std::string inserted;
      for (std::size_t n = random() % 4; n > 0; --n) {
        inserted += alphabet[random() % alphabet.size()];
      }
      text.replace(from, length, inserted);
      wrap.TextChanged(from > 0 ? from - 1 : 0);

      memo::LineWrap fresh = wrapAt(7);
      ASSERT_EQ(linesOf(wrap, text), linesOf(fresh, text)) << "round " << round;
    }
  }
}

// A text of many short lines, none of which wraps, against its split at
// each CR LF: line by line and position by position, after every edit, with
// lines looked up out of order in between, as a view and a cursor do.
struct ShortLines {
  const char* name;
  std::string line;  // the text is this line, again and again
};

void PrintTo(const ShortLines& lines, std::ostream* out) { *out << lines.name; }

class ManyShortLines : public ::testing::TestWithParam<ShortLines> {};

TEST_P(ManyShortLines, LinesAndPositionsMatchTheSplitAtEachLineBreak) {
  std::string text;
  while (text.size() < 2200) text += GetParam().line;
  std::mt19937 random(1216);
  const std::string pieces[] = {"\r\n", "\r\n\r\n", "a", "ab", "\r", "\n"};
  memo::LineWrap wrap = wrapAt(100);
  for (int round = 0; round < 120; ++round) {
    // The lines expected: the text split at each line break.
    std::vector<std::size_t> starts{0};
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2)) {
      starts.push_back(at + 2);
    }
    ASSERT_EQ(wrap.LineCount(text), starts.size()) << "round " << round;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const LineWrap::Line line = wrap.LineAt(text, i);
      const bool last = i + 1 == starts.size();
      ASSERT_EQ(line.start, starts[i]) << "round " << round << ", line " << i;
      ASSERT_EQ(line.end, last ? text.size() : starts[i + 1] - 2) << "round " << round;
      ASSERT_EQ(line.next, last ? text.size() : starts[i + 1]) << "round " << round;
      ASSERT_EQ(line.last, last) << "round " << round;
    }
    for (std::size_t pos = 0; pos <= text.size(); ++pos) {
      const auto after = std::upper_bound(starts.begin(), starts.end(), pos);
      ASSERT_EQ(wrap.LineOf(text, pos), static_cast<std::size_t>(after - starts.begin()) - 1)
          << "round " << round << ", position " << pos;
    }

    // An edit, a line break split or made among them, after looking up
    // lines here and there: anywhere, or near where the index keeps a line
    // start (about every kilobyte), which the edit may move.
    const std::size_t from =
        std::min(text.size(), round % 2 ? random() % (text.size() + 1) : 1020 + random() % 12);
    const std::size_t length = std::min<std::size_t>(random() % 5, text.size() - from);
    text.replace(from, length, random() % 3 ? pieces[random() % std::size(pieces)] : "");
    wrap.TextChanged(from > 0 ? from - 1 : 0);
    wrap.LineOf(text, random() % (text.size() + 1));
    wrap.LineAt(text, random() % starts.size());
  }
}

INSTANTIATE_TEST_SUITE_P(LineWrap, ManyShortLines,
                         ::testing::Values(ShortLines{"LineBreaksOnly", "\r\n"},
                                           ShortLines{"OneLetterLines", "a\r\n"},
                                           ShortLines{"MixedShortLines", "abc\r\n\r\nd\r\nef\r\n"}),
                         [](const ::testing::TestParamInfo<ShortLines>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace quillmar::memo
