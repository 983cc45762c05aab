#pragma once

// The lines of a memo from its cursor's line on, as they show while an input
// method composes text at the cursor: the composed text (the preedit) laid in
// among the memo's codes and wrapping with them by the memo's own rule. Only
// the stretch of text the view can show is laid out, so that a line of
// megabytes costs no more than its visible part.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "LineWrap.h"

namespace quillmar::memo {

class PreeditLines {
 public:
  // Lays out `codes` from `from` up to `to`, a line's start up to a later
  // line's start, with `preedit` laid in at `at`, which lies between them.
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): three places in one text
  PreeditLines(std::string_view codes, std::size_t from, std::size_t to, std::size_t at,
               std::string_view preedit, const LineWrap::Advances& advances, std::int32_t width);

  // The codes laid out; lines and positions below are in these.
  std::string_view Codes() const { return codes_; }
  LineWrap::Line LineAt(std::size_t line) { return wrap_.LineAt(codes_, line); }
  std::size_t LineOf(std::size_t pos) { return wrap_.LineOf(codes_, pos); }
  // Where the memo's position `pos` stands among these codes: a position at
  // the preedit's place stands before it.
  std::size_t FromMemo(std::size_t pos) const;
  // Where the preedit starts.
  std::size_t PreeditStart() const { return at_ - from_; }

 private:
  std::string codes_;
  std::size_t from_;
  std::size_t at_;
  std::size_t length_;
  LineWrap wrap_;
};

}  // namespace quillmar::memo
