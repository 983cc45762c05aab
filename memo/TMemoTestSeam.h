#pragma once

// The tests' way into a memo: what it shows and how its lines wrap, read
// directly rather than through its screen readers' interface, which is how
// the program's own code reads it. Only tests include this header.

#include <QString>
#include <cstddef>
#include <string>

#include "TMemo.h"

namespace quillmar::memo {

class TMemoTestSeam {
 public:
  explicit TMemoTestSeam(TMemo& memo) : memo_(memo) {}

  // What the memo shows, with '\n' for each line break.
  QString ShownText() const { return memo_.shownText(); }
  // The lines as they wrap at the memo's width: how many there are, and
  // the codes each shows (without its line break).
  std::size_t LineCount() { return memo_.lineCount(); }
  std::string LineCodes(std::size_t line) { return memo_.lineCodes(line); }

 private:
  TMemo& memo_;
};

}  // namespace quillmar::memo
