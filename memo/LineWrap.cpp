#include "LineWrap.h"

#include <algorithm>

namespace quillmar::memo {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// How many codes a line start is kept for at most: the most that finding a
// line lays out again.
constexpr std::size_t kKeptEvery = 1024;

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
  // A line start stays only where every code that decided it comes before
  // the change; the first line's always does.
  if (furthest_.line > 0 && furthest_.decided >= from) {
    const auto firstTouched = std::partition_point(
        kept_.begin() + 1, kept_.end(), [from](const Start& kept) { return kept.decided < from; });
    kept_.erase(firstTouched, kept_.end());
    furthest_ = kept_.back();
  }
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
  const std::size_t start = furthest_.start;
  // An empty line, as in a run of line breaks, ends where it starts.
  std::size_t decided = start + 1;
  std::size_t next = start + 2;
  if (start + 1 >= text.size() || !isLineBreak(text, start)) {
    const Line line = layOut(text, start, decided);
    if (line.last) {
      complete_ = true;
      return false;
    }
    next = line.next;
  }
  furthest_ = {furthest_.line + 1, next, decided};
  if (next - kept_.back().start >= kKeptEvery) kept_.push_back(furthest_);
  return true;
}

const LineWrap::Start& LineWrap::keptOrFurthest(std::size_t index) const {
  return index < kept_.size() ? kept_[index] : furthest_;
}

LineWrap::Line LineWrap::lineStartingAt(std::string_view text, const Start& at,
                                        const Start& next) const {
  if (at.line + 1 == next.line) {
    const bool broken =
        next.start >= at.start + 2 && text[next.start - 2] == '\r' && text[next.start - 1] == '\n';
    return {at.start, broken ? next.start - 2 : next.start, next.start, false};
  }
  if (at.line == furthest_.line) return {at.start, text.size(), text.size(), true};
  std::size_t decided = 0;
  return layOut(text, at.start, decided);
}

LineWrap::Line LineWrap::LineAt(std::string_view text, std::size_t line) {
  while (furthest_.line <= line && extend(text)) {
  }
  line = std::min(line, furthest_.line);
  const auto after = std::partition_point(kept_.begin(), kept_.end(),
                                          [line](const Start& kept) { return kept.line <= line; });
  const auto index = static_cast<std::size_t>(after - kept_.begin());
  Start at = kept_[index - 1];
  const Start& next = keptOrFurthest(index);
  for (;;) {
    const Line found = lineStartingAt(text, at, next);
    if (at.line == line) return found;
    at = {at.line + 1, found.next, 0};
  }
}

std::size_t LineWrap::LineOf(std::string_view text, std::size_t pos) {
  while (furthest_.start <= pos && extend(text)) {
  }
  if (furthest_.start <= pos) return furthest_.line;
  const auto after = std::partition_point(kept_.begin(), kept_.end(),
                                          [pos](const Start& kept) { return kept.start <= pos; });
  const auto index = static_cast<std::size_t>(after - kept_.begin());
  Start at = kept_[index - 1];
  const Start& next = keptOrFurthest(index);
  for (;;) {
    const Line found = lineStartingAt(text, at, next);
    if (found.next > pos) return at.line;
    at = {at.line + 1, found.next, 0};
  }
}

std::size_t LineWrap::LineCount(std::string_view text) {
  while (extend(text)) {
  }
  return furthest_.line + 1;
}

std::size_t LineWrap::LineCountUpTo(std::string_view text, std::size_t limit) {
  while (furthest_.line + 1 < limit && extend(text)) {
  }
  return std::min(furthest_.line + 1, limit);
}

}  // namespace quillmar::memo
