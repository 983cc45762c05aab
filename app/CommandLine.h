#pragma once

// The window program reads no command line of its own but --help and
// --version, which answer on standard output without a window or a
// display; Qt's own options are Qt's.

#include <optional>

namespace quillmar {

// The exit status where an argument is --help or --version, answered;
// nothing where the window is to open.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

}  // namespace quillmar
