#include "Output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Messages.h"

namespace quillmar::filter {
namespace {

[[noreturn]] void failToWrite(int error) {
  Fail(1, Formatted(Translated("write error: %s"), {std::strerror(error)}));
}

}  // namespace

Output::Output() {
  if (::fstat(STDOUT_FILENO, &file_) == 0) regular_ = S_ISREG(file_.st_mode);
}

void Output::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) failToWrite(errno);
    // Nothing written and no error: a device that takes no more, as a full one.
    if (put == 0) failToWrite(ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

void Output::Close() {
  // A close interrupted by a signal leaves it unknown whether the last bytes
  // reached the file; Linux has closed the descriptor all the same, so it
  // cannot be tried again, and the result is not reported as written.
  if (::close(STDOUT_FILENO) != 0) failToWrite(errno);
}

}  // namespace quillmar::filter
