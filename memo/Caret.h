#pragma once

// Where a memo's cursor stands. Where a line wraps, one position is both the
// end of the upper line and the start of the next; `atLineEnd` tells which
// of the two the cursor shows.

#include <cstddef>

namespace quillmar::memo {

struct Caret {
  std::size_t pos = 0;
  bool atLineEnd = false;
  friend bool operator==(const Caret&, const Caret&) = default;
};

}  // namespace quillmar::memo
