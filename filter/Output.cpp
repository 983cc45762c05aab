#include "Output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Messages.h"
#include "Quoting.h"

namespace quillmar::filter {

Output::Output() : fd_(STDOUT_FILENO) {
  if (::fstat(fd_, &file_) == 0) regular_ = S_ISREG(file_.st_mode);
}

Output::Output(const std::string& name) : fd_(-1), shown_(Quoted(name)), replaces_(true) {
  // Not emptied yet: an input that is this file must still be found whole.
  fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) FailOn(shown_, errno);
  if (::fstat(fd_, &file_) == 0) regular_ = S_ISREG(file_.st_mode);
}

void Output::failToWrite(int error) const {
  if (shown_.empty()) Fail(1, Formatted(Translated("write error: %s"), {std::strerror(error)}));
  FailOn(shown_, error);
}

// A replaced file is emptied when the result begins; a device or a FIFO
// cannot be, and needs not.
void Output::begin() {
  begun_ = true;
  if (replaces_ && regular_ && ::ftruncate(fd_, 0) != 0) failToWrite(errno);
}

void Output::Write(std::string_view bytes) {
  if (!begun_) begin();
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) failToWrite(errno);
    // Nothing written and no error: a device that takes no more, as a full one.
    if (put == 0) failToWrite(ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

void Output::Close() {
  if (!begun_) begin();
  // A close interrupted by a signal leaves it unknown whether the last bytes
  // reached the file; Linux has closed the descriptor all the same, so it
  // cannot be tried again, and the result is not reported as written.
  if (::close(fd_) != 0) failToWrite(errno);
}

}  // namespace quillmar::filter
