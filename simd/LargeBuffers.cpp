#include "LargeBuffers.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <future>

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

void ReadyMemoryAhead(std::size_t size) {
  // Waited for at the program's end, should it still run then.
  static std::future<void> readying;
  if (readying.valid() && readying.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return;
  try {
    readying = std::async(std::launch::async, [size] {
      void* memory = std::malloc(size);
      if (!memory) return;
      AdviseHugePages(memory, size);
      // A write to each page makes the system clear it; written through a
      // volatile pointer, lest the compiler drop writes nobody reads.
      auto* pages = static_cast<volatile char*>(memory);
      for (std::size_t at = 0; at < size; at += 4096) pages[at] = 0;
      std::free(memory);
    });
  } catch (const std::exception&) {
    // No thread to be had: the text takes fresh memory when it comes.
  }
}

}  // namespace quillmar::simd
