#pragma once

// Where a memo's single-byte text breaks into the lines it shows, found
// lazily: only as far as someone asks, so that a text of any size shows its
// first screen at once, and after an edit only the lines from the edit on are
// found again.
//
// Only the start of about one line per kilobyte is kept; any other line is
// laid out again from the kept start before it when asked for. So the index
// stays small however many lines a text has (a text of nothing but line
// breaks has one for every two codes), and asking for a line costs at most a
// kilobyte of layout.
//
// A CR LF pair is a line break. Lines wrap at the given width: after a run of
// spaces or after a dash where the line has one, anywhere in a word that is
// longer than the line. Spaces at the end of a line hang past the width.
// Widths are in 1/64 pixel, so that sums are exact.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quillmar::memo {

class LineWrap {
 public:
  using Advances = std::array<std::int32_t, 256>;

  struct Line {
    std::size_t start = 0;
    std::size_t end = 0;   // the end of what the line shows, before a line break
    std::size_t next = 0;  // the start of the next line, or the text's end for the last
    bool last = false;
  };

  // Sets the advance of every code and the width lines wrap at; forgets all lines.
  void SetMetrics(const Advances& advances, std::int32_t width);
  const Advances& CodeAdvances() const { return advances_; }

  // The text changed from position `from` on; the lines before stay.
  void TextChanged(std::size_t from);

  // The line with index `line`, laid out as far as needed; the last line if
  // the text has fewer lines.
  Line LineAt(std::string_view text, std::size_t line);
  // The index of the line that shows position `pos`. A position where a line
  // wraps belongs to the line it starts.
  std::size_t LineOf(std::string_view text, std::size_t pos);
  // Lays out the whole text.
  std::size_t LineCount(std::string_view text);
  // The number of lines, counting no further than `limit`.
  std::size_t LineCountUpTo(std::string_view text, std::size_t limit);

 private:
  // Line `line` starts at `start`; the end of the line before it was decided
  // by the codes before `decided`: an edit there or later may move it.
  struct Start {
    std::size_t line = 0;
    std::size_t start = 0;
    std::size_t decided = 0;
  };

  // Finds where the line starting at `start` ends.
  Line layOut(std::string_view text, std::size_t start, std::size_t& decided) const;
  // Lays out one more line; false when the last one is known.
  bool extend(std::string_view text);
  // The line that starts at `at`, found so far; `next` is the next start
  // kept, which tells where the line before it ends without laying it out.
  Line lineStartingAt(std::string_view text, const Start& at, const Start& next) const;
  // The kept start `index`, or the furthest line found after the last.
  const Start& keptOrFurthest(std::size_t index) const;

  Advances advances_{};
  std::int32_t width_ = 0;
  // The starts kept, in order, the first line's always; then the start of
  // the furthest line found so far.
  std::vector<Start> kept_{Start{}};
  Start furthest_;
  bool complete_ = false;
};

}  // namespace quillmar::memo
