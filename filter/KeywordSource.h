#pragma once

// The keyword as codes, from the command line or from a file, read as the
// text that follows it is read: bytes, or with --text UTF-8 mapped as the
// window maps a pasted keyword.

#include <string>

#include "Options.h"

namespace quillmar::filter {

// May be empty; the caller says what that means.
std::string ReadKeyword(const Options& options);

}  // namespace quillmar::filter
