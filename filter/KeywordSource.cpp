#include "KeywordSource.h"

#include "Input.h"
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

}  // namespace

std::string ReadKeyword(const Options& options) {
  std::string keyword = options.keywordFile ? readWhole(*options.keywordFile) : *options.keyword;
  // Before any mapping: with --text the stand-in of CR is a code, not a break.
  if (options.keywordFile) dropFinalLineBreak(keyword);
  if (options.text) {
    // As the window holds a pasted keyword.
    std::string codes;
    codepage::Utf8ToCodes().Map(keyword, true, codes);
    keyword = std::move(codes);
  }
  return keyword;
}

}  // namespace quillmar::filter
