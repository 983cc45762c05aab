#include "KeywordSource.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cwchar>
#include <vector>

#include "Input.h"
#include "KeywordAlphabet.h"
#include "Messages.h"
#include "Quoting.h"
#include "Utf8Text.h"

namespace quillmar::filter {
namespace {

std::string readWhole(const std::string& name) {
  Input input(name, nullptr, false);
  std::string content;
  std::string piece(64u << 10, '\0');
  while (const std::size_t got = input.Read(piece.data(), piece.size())) {
    content.append(piece, 0, got);
  }
  return content;
}

// A keyword file as an editor saves it is one line: its final line break
// (CR LF, LF, or a lone CR) is no part of the keyword.
void dropFinalLineBreak(std::string& keyword) {
  if (keyword.ends_with("\r\n")) {
    keyword.resize(keyword.size() - 2);
  } else if (keyword.ends_with('\n') || keyword.ends_with('\r')) {
    keyword.pop_back();
  }
}

bool isStandardInput(const std::string& name) { return name == "-"; }

// Whether reading the keyword file `keyword` uses up what reading the input
// `input` needs: both standard input, or the same pipe, FIFO, terminal or
// socket by two names. A regular file is read anew from its start each time
// it is opened, and may be both. A name that cannot be looked at is left to
// fail when it is read.
bool sameStream(const std::string& keyword, const std::string& input) {
  if (isStandardInput(keyword) && isStandardInput(input)) return true;
  struct stat a {
  }, b{};
  if (!IdentifyInput(keyword, a) || !IdentifyInput(input, b)) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && !S_ISREG(a.st_mode);
}

// Ends the filter, before the keyword is read, where an input is the keyword
// file's stream: the keyword would leave it empty.
void refuseOneStream(const std::string& keywordFile, const std::vector<std::string>& inputs) {
  for (const std::string& input : inputs) {
    if (!sameStream(keywordFile, input)) continue;
    Fail(2, Formatted(Translated("%s: the keyword file and this input are one stream, which "
                                 "only one of them can read"),
                      {ShownInput(input)}));
  }
}

// A keyword's code as --text writes it, quoted as a file name is.
std::string shownCode(char code) {
  std::string shown;
  codepage::CodesToUtf8().Map(std::string_view(&code, 1), true, shown);
  return Quoted(shown);
}

// The locale's character that begins at `at` of a keyword given as bytes,
// quoted as a file name is.
std::string shownCharacter(const std::string& written, std::size_t at) {
  std::mbstate_t state{};
  const std::size_t length = std::mbrlen(written.data() + at, written.size() - at, &state);
  return Quoted(written.substr(at, length == 0 || length > written.size() - at ? 1 : length));
}

// The keyword as the window's keyword field takes it: small letters as
// capitals. A character the field refuses ends the filter, named, where
// the field drops it: dropped unseen, it would leave another keyword than
// the one given.
void takeAsTyped(const std::string& written, std::string& keyword, bool text) {
  for (std::size_t i = 0; i < keyword.size(); ++i) {
    const std::uint8_t typed = KeywordCharacter(static_cast<std::uint8_t>(keyword[i]));
    if (typed == 0) {
      Fail(2, Formatted(Translated("the keyword holds %s, which the window's keyword field "
                                   "refuses: it takes letters and digits, small letters as "
                                   "capitals; --keyword-chars=any takes every code as it is"),
                        {text ? shownCode(keyword[i]) : shownCharacter(written, i)}));
    }
    keyword[i] = static_cast<char>(typed);
  }
}

}  // namespace

std::string ReadKeyword(const Options& options) {
  if (options.keywordFile) refuseOneStream(*options.keywordFile, options.files);
  std::string keyword = options.keywordFile ? readWhole(*options.keywordFile) : *options.keyword;
  // Before any mapping: with --text the stand-in of CR is a code, not a break.
  if (options.keywordFile) dropFinalLineBreak(keyword);
  const std::string written = keyword;
  if (options.text) {
    // As the window holds a pasted keyword.
    std::string codes;
    codepage::Utf8ToCodes().Map(keyword, true, codes);
    keyword = std::move(codes);
  }
  if (options.analysis.keywordChars == analysis::KeywordChars::LettersDigits) {
    takeAsTyped(written, keyword, options.text);
  }
  return keyword;
}

}  // namespace quillmar::filter
