#pragma once

// Where positions stand across a line as it wraps, and which position is
// nearest an x: worked out from the codes' advances alone, so that painting,
// the view and the mouse all agree with the layout. x is in 1/64 pixel from
// the start of the line.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Caret.h"
#include "LineWrap.h"

namespace quillmar::memo {

// Where the code at `pos` starts on `line`; the line's end for a position past it.
std::int64_t XOf(const LineWrap::Advances& advances, std::string_view codes,
                 const LineWrap::Line& line, std::size_t pos);
// The cursor nearest to `x` on `line`. Past the end of a line that wraps,
// the cursor stays on that line: before the space it wraps after, or at
// its end.
Caret CaretAtX(const LineWrap::Advances& advances, std::string_view codes,
               const LineWrap::Line& line, std::int64_t x);

}  // namespace quillmar::memo
