#pragma once

// File names in messages, quoted as coreutils quotes them, so that no name
// can break a message's line or reach the terminal as a control sequence.

#include <string>
#include <string_view>

namespace quillmar::filter {

// A file name as the shell would need it: bare where that is safe,
// otherwise in quotes, with control codes and bytes that are not characters
// of the locale written as $'\n', $'\033' and the like.
std::string Quoted(std::string_view name);

}  // namespace quillmar::filter
