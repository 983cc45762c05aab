#pragma once

// The loop that applies a keyword to a text, in the widths of the vector
// units this processor has, one for each vector path.

#include <cstddef>

#include "VectorPath.h"
#include "cipher.h"

namespace quillmar::kernels {

// Applies keys[position], keys[position + 1], ... to text[0 .. size) into
// out and returns the keyword position after the text. The keys are read a
// whole vector at a time from a keyword position, so `keys` holds the
// keyword repeated to length + kWidest codes; the keyword alone serves only
// where it does not wrap within the text (position + size <= length).
using Kernel = std::size_t (*)(const unsigned char* text, unsigned char* out, std::size_t size,
                               const unsigned char* keys, std::size_t length, std::size_t position,
                               CipherMode mode);

// How far past a keyword's end a kernel may read the repeated keys.
inline constexpr std::size_t kWidest = 64;

// The loop for a path, and for the one the program runs on.
Kernel For(simd::Path path);
Kernel Current();

}  // namespace quillmar::kernels
