#pragma once

// The loop that applies a keyword to a text, in the widths of the vector
// units this processor has, and the choice among them.

#include <cstddef>
#include <string_view>
#include <vector>

#include "cipher.h"

namespace quillmar::kernels {

// Applies keys[position], keys[position + 1], ... to text[0 .. size) into
// out, where keys holds the keyword repeated for at least length + 64
// codes; returns the keyword position after the text.
using Kernel = std::size_t (*)(const unsigned char* text, unsigned char* out, std::size_t size,
                               const unsigned char* keys, std::size_t length,
                               std::size_t position, CipherMode mode);

// How far past a keyword's end a kernel may read the repeated keys.
inline constexpr std::size_t kWidest = 64;

Kernel Current();
std::vector<std::string_view> Supported();
std::string_view CurrentName();
bool Use(std::string_view name);

}  // namespace quillmar::kernels
