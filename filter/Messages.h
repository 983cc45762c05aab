#pragma once

// What the filter says: one line on standard error for a failure, in the
// user's language (gettext), with file names quoted as coreutils quotes
// them, so that no name can break the line or reach the terminal as a
// control sequence.

#include <string>
#include <string_view>
#include <initializer_list>

namespace quillmar::filter {

// Binds the message catalogue and takes the language from the environment.
void SetUpMessages();

// A message in the user's language.
const char* Translated(const char* message);

// `text` with each "%s" replaced by the next of `values`.
std::string Formatted(const char* text, std::initializer_list<std::string_view> values);

// A file name as the shell would need it: bare where that is safe,
// otherwise in quotes, with control codes and bytes that are not characters
// of the locale written as $'\n', $'\033' and the like.
std::string Quoted(std::string_view name);

// "quillmar-cipher: message" and the exit status.
[[noreturn]] void Fail(int status, const std::string& message);
// A call the filter does not understand: status 2.
[[noreturn]] void FailUsage(const std::string& message);
// "NAME: reason" for the error in `error` (an errno value), status 1;
// `shown` is the name as Quoted() gives it.
[[noreturn]] void FailOn(std::string_view shown, int error);

}  // namespace quillmar::filter
