#pragma once

// The bulk of the mapping between Unicode and single-byte codes, many
// characters at once with the processor's vector units. Each function maps
// characters from the start of its input for as long as it can, and stops
// before the first it leaves to the plain loop (a line break, a surrogate);
// it returns how many it mapped, each into one output element.

#include <cstddef>
#include <cstdint>

namespace quillmar::codepage {

// Unicode as a control shows it -> codes.
std::size_t VectorToCodes(const char16_t* text, std::size_t size, char* out);

// Codes -> Unicode as a memo shows them; stops before a CR LF pair, the one
// line break. The loops without VBMI stop before any CR, a lone one too,
// which the plain loop then shows as its picture.
std::size_t VectorToShown(const unsigned char* codes, std::size_t size, char16_t* out);

}  // namespace quillmar::codepage
