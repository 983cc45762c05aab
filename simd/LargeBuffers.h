#pragma once

// Buffers of megabytes, as the texts are: fresh memory costs the system a
// page fault and the clearing of every page before it is written, which on
// some machines takes ten times the writing itself. So memory a text freed
// is used again as it is, and fresh buffers are backed by huge pages where
// the system gives them on request.

#include <cstddef>

namespace quillmar::simd {

// Asks for huge pages under the whole ones that [data, data + size) covers,
// before anything is written there; a smaller buffer stays as it is.
void AdviseHugePages(void* data, std::size_t size);

// Serves buffers of every size, on every thread, from the program's one
// heap, where memory freed stays the program's (up to 512 MiB of it),
// rather than mapping each large one afresh; called once, first thing.
void ReuseFreedMemory();

// Clears `size` bytes of fresh memory on a thread of its own and hands them
// back to the heap, which keeps them: the next text of that size (the
// cipher's result, the analysis's plaintext) then writes into memory the
// system has cleared already. Called where such a text is likely to follow,
// after a long paste; one at a time, the others pass.
void ReadyMemoryAhead(std::size_t size);

}  // namespace quillmar::simd
