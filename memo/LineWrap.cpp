#include "LineWrap.h"

#include <algorithm>

namespace quillmar::memo {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool isLineBreak(std::string_view text, std::size_t pos) {
  return text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
}

// A line may wrap after these: the hyphen-minus, and the en and em dashes
// of Windows-1252.
bool isDash(unsigned char code) { return code == '-' || code == 0x96 || code == 0x97; }

}  // namespace

void LineWrap::SetMetrics(const Advances& advances, std::int32_t width) {
  advances_ = advances;
  width_ = width;
  TextChanged(0);
}

void LineWrap::TextChanged(std::size_t from) {
  // Line i + 1 stays only where every code that decided it comes before the change.
  const auto firstTouched =
      std::lower_bound(decided_.begin(), decided_.end(), from) - decided_.begin();
  decided_.resize(static_cast<std::size_t>(firstTouched));
  starts_.resize(decided_.size() + 1);
  complete_ = false;
}

LineWrap::Line LineWrap::layOut(std::string_view text, std::size_t start,
                                std::size_t& decided) const {
  const std::size_t size = text.size();
  std::int64_t x = 0;
  std::size_t lastBreak = kNone;
  for (std::size_t i = start; i < size; ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    if (code == '\r' && isLineBreak(text, i)) {
      decided = i + 1;
      return {start, i, i + 2, false};
    }
    const std::int32_t advance = advances_[code];
    if (code == ' ') {
      // Spaces hang past the width; the line may wrap after them.
      x += advance;
      lastBreak = i + 1;
      continue;
    }
    if (x + advance > width_ && i > start) {
      decided = i;
      const std::size_t end = lastBreak != kNone ? lastBreak : i;
      return {start, end, end, false};
    }
    x += advance;
    if (isDash(code) && i > start && text[i - 1] != ' ') lastBreak = i + 1;
  }
  decided = size;
  return {start, size, size, true};
}

bool LineWrap::extend(std::string_view text) {
  if (complete_) return false;
  std::size_t decided = 0;
  const Line line = layOut(text, starts_.back(), decided);
  if (line.last) {
    complete_ = true;
    return false;
  }
  decided_.push_back(decided);
  starts_.push_back(line.next);
  return true;
}

LineWrap::Line LineWrap::LineAt(std::string_view text, std::size_t line) {
  while (starts_.size() <= line + 1 && extend(text)) {
  }
  const std::size_t index = std::min(line, starts_.size() - 1);
  const std::size_t start = starts_[index];
  if (index + 1 < starts_.size()) {
    const std::size_t next = starts_[index + 1];
    const bool broken = next >= start + 2 && text[next - 2] == '\r' && text[next - 1] == '\n';
    return {start, broken ? next - 2 : next, next, false};
  }
  return {start, text.size(), text.size(), true};
}

std::size_t LineWrap::LineOf(std::string_view text, std::size_t pos) {
  while (starts_.back() <= pos && extend(text)) {
  }
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), pos);
  return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

std::size_t LineWrap::LineCount(std::string_view text) {
  while (extend(text)) {
  }
  return starts_.size();
}

std::size_t LineWrap::LineCountUpTo(std::string_view text, std::size_t limit) {
  while (starts_.size() < limit && extend(text)) {
  }
  return std::min(starts_.size(), limit);
}

}  // namespace quillmar::memo
