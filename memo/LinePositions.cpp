#include "LinePositions.h"

#include <algorithm>

namespace quillmar::memo {

std::int64_t XOf(const LineWrap::Advances& advances, std::string_view codes,
                 const LineWrap::Line& line, std::size_t pos) {
  std::int64_t x = 0;
  const std::size_t end = std::min(pos, line.end);
  for (std::size_t i = line.start; i < end; ++i)
    x += advances[static_cast<unsigned char>(codes[i])];
  return x;
}

Caret CaretAtX(const LineWrap::Advances& advances, std::string_view codes,
               const LineWrap::Line& line, std::int64_t x) {
  std::int64_t left = 0;
  for (std::size_t i = line.start; i < line.end; ++i) {
    const std::int32_t advance = advances[static_cast<unsigned char>(codes[i])];
    if (left + advance / 2 > x) return {i};
    left += advance;
  }
  if (line.last || line.end != line.next) return {line.end};
  // Past a line that wraps after a space, the cursor stands before that
  // space, on this line; where a word breaks, at the line's very end.
  if (line.end > line.start && codes[line.end - 1] == ' ') return {line.end - 1};
  return {line.end, true};
}

}  // namespace quillmar::memo
