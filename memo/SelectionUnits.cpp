#include "SelectionUnits.h"

#include <string>

namespace quillmar::memo {

namespace {

bool breakAt(const std::string& codes, std::size_t pos) {
  return codes.compare(pos, 2, "\r\n") == 0;
}

}  // namespace

Span WordUnderPointer(const MemoText& text, std::size_t pos) {
  const std::string& codes = text.Codes();
  pos = text.Snap(pos);
  const bool onSpace = text.IsWhiteSpace(pos);
  if (pos < codes.size() && !onSpace && !breakAt(codes, pos)) return text.WordAt(pos);
  // At a paragraph's end right after spaces there is no word to take.
  if (!onSpace && pos > 0 && text.IsWhiteSpace(pos - 1)) return {pos, pos};
  std::size_t before = pos;
  while (before > 0 && text.IsWhiteSpace(before - 1)) --before;
  if (before == 0 || (before >= 2 && breakAt(codes, before - 2))) return {before, before};
  return {text.WordAt(before - 1).start, before};
}

Span ParagraphWithBreak(const MemoText& text, std::size_t pos) {
  const Span paragraph = text.ParagraphAt(pos);
  const bool broken = breakAt(text.Codes(), paragraph.end);
  return {paragraph.start, broken ? paragraph.end + 2 : paragraph.end};
}

}  // namespace quillmar::memo
