#pragma once

// Timing for the speed benchmarks that compare two ways of doing the same
// work in one run.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace quillmar::bench {

// The seconds `repeats` runs of `work` take together.
template <typename Work>
double SecondsFor(std::size_t repeats, Work work) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  for (std::size_t i = 0; i < repeats; ++i) work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace quillmar::bench
