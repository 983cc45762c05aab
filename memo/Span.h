#pragma once

// A stretch of a memo's text, from `start` up to but not including `end`,
// as positions in its codes.

#include <cstddef>

namespace quillmar::memo {

struct Span {
  std::size_t start = 0;
  std::size_t end = 0;

  std::size_t Length() const { return end - start; }
  bool Empty() const { return start == end; }
  bool Holds(std::size_t pos) const { return pos >= start && pos < end; }
  friend bool operator==(const Span&, const Span&) = default;
};

}  // namespace quillmar::memo
