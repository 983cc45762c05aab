#include "VerdictWords.h"

namespace quillmar::analysis {

std::string Formatted(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string result;
  const auto* value = values.begin();
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%' && at + 1 < text.size() && text[at + 1] == 's' && value != values.end()) {
      result += *value++;
      ++at;
    } else {
      result += text[at];
    }
  }
  return result;
}

std::string Reason(const Verdict& verdict, Language language, const Words& words) {
  const auto say = [&words](const char* message, std::initializer_list<std::string_view> values) {
    return Formatted(words.Translated(message), values);
  };
  const std::string codes = words.Characters(verdict.codes);
  const std::string needed = words.Characters(verdict.codesNeeded);
  switch (verdict.doubt) {
    case Doubt::None:
      return {};
    case Doubt::TooShort:
      if (verdict.length == 0 || verdict.codes < kFewestCodes) {
        return say("the text is too short to break: %s; it needs at least %s", {codes, needed});
      }
      return say(
          "the text is too short to break: %s; a keyword of %s, the likeliest length, needs "
          "about %s",
          {codes, words.Characters(verdict.length), needed});
    case Doubt::RepeatsItself:
      return say(
          "the text repeats itself at a distance of %s: anything new of the keyword lies in "
          "only %s of it, and breaking it needs about %s",
          {words.Characters(verdict.period), words.Characters(verdict.freshCodes), needed});
    case Doubt::NotTheLanguage:
      return say(language == Language::German
                     ? "no keyword stands out: the text does not read as German prose under any "
                       "keyword of up to %s (a keyword needs about %s of text for each of its "
                       "own)"
                     : "no keyword stands out: the text does not read as English prose under any "
                       "keyword of up to %s (a keyword needs about %s of text for each of its "
                       "own)",
                 {words.Characters(verdict.longestTried), words.Characters(kCodesPerKeyChar)});
    case Doubt::NothingStandsOut:
      return say("no keyword stands out in %s: the likeliest, of %s, has a share of only %s",
                 {codes, words.Characters(verdict.length), words.Percent(verdict.share)});
  }
  return {};
}

}  // namespace quillmar::analysis
