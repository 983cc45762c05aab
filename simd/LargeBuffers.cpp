#include "LargeBuffers.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillmar::simd {

void AdviseHugePages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  // From the first huge page's boundary within the buffer, whole pages only.
  const std::size_t skip =
      (kHugePage - reinterpret_cast<std::uintptr_t>(data) % kHugePage) % kHugePage;
  if (size <= skip) return;
  const std::size_t length = (size - skip) / kHugePage * kHugePage;
  // Only a hint: where the system refuses it, the buffer works as it is.
  if (length > 0) madvise(static_cast<char*>(data) + skip, length, MADV_HUGEPAGE);
#endif
}

void ReuseFreedMemory() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_MAX, 0);
  // One heap for every thread: the plaintext the analysis window reads on a
  // thread of its own takes what a paste freed, where a heap of that
  // thread's own would map 64 MiB afresh beside it.
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
}

}  // namespace quillmar::simd
