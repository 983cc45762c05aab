#pragma once

// What a double and a triple click take: the word under the pointer and the
// paragraph with its line break, as a user of any Qt text field knows them.

#include <cstddef>

#include "MemoText.h"
#include "Span.h"

namespace quillmar::memo {

// The word a double click at cursor position `pos` selects. On spaces, or
// at the end of a paragraph, that is the word before them; empty where
// there is none in the paragraph.
Span WordUnderPointer(const MemoText& text, std::size_t pos);

// The paragraph that holds `pos` together with the line break after it.
Span ParagraphWithBreak(const MemoText& text, std::size_t pos);

}  // namespace quillmar::memo
