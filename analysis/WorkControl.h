#pragma once

// Shared by the one who waits for a piece of the analysis and the thread
// that works it out: the one asks the work to stop, the work tells how far
// it has come.

#include <atomic>

namespace quillmar::analysis {

struct WorkControl {
  std::atomic<bool> cancelled{false};
  std::atomic<int> permille{0};
};

}  // namespace quillmar::analysis
