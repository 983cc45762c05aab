#pragma once

// What the filter says: one line on standard error for a failure, in the
// user's language (gettext), with file names quoted (Quoting.h).

#include <cstddef>
#include <string>
#include <string_view>

#include "VerdictWords.h"

namespace quillmar::filter {

// Binds the message catalogue and takes the language from the environment.
void SetUpMessages();

// A message in the user's language.
const char* Translated(const char* message);

// "1 character", "5 characters": `n` in the user's language, with the form of
// `one` or `many` that its number takes.
std::string Counted(const char* one, const char* many, std::size_t n);

// `text` with each "%s" replaced by the next of `values`, as the analysis
// window fills the same catalogue's messages.
using analysis::Formatted;

// "quillmar-cipher: message" and the exit status.
[[noreturn]] void Fail(int status, const std::string& message);
// A call the filter does not understand: status 2.
[[noreturn]] void FailUsage(const std::string& message);
// "NAME: reason" for the error in `error` (an errno value), status 1;
// `shown` is the name as Quoted() gives it.
[[noreturn]] void FailOn(std::string_view shown, int error);

}  // namespace quillmar::filter
