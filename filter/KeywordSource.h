#pragma once

// The keyword as codes, from the command line or from a file, read as the
// text that follows it is read: bytes, or with --text UTF-8 mapped as the
// window maps a pasted keyword; and taken as the window's keyword field
// takes it, or with --keyword-chars=any every code as it is.

#include <string>

#include "Options.h"

namespace quillmar::filter {

// May be empty; the caller says what that means. Ends the filter with one
// line and status 2 where the keyword file is one stream with an input
// (standard input by both, or its pipe by another name), or where the
// keyword holds a character the keyword field refuses.
std::string ReadKeyword(const Options& options);

}  // namespace quillmar::filter
