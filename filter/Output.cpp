#include "Output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Input.h"
#include "Messages.h"
#include "Quoting.h"

namespace quillmar::filter {

Output::Output() : fd_(STDOUT_FILENO) { identify(); }

namespace {

// Whether `input` is the file, FIFO or socket `output` names. A device may
// be both (a terminal is read and written at once).
bool isOutput(const std::string& input, const struct stat& output) {
  struct stat in {};
  return IdentifyInput(input, in) && in.st_dev == output.st_dev && in.st_ino == output.st_ino &&
         (S_ISREG(in.st_mode) || S_ISFIFO(in.st_mode) || S_ISSOCK(in.st_mode));
}

}  // namespace

Output::Output(const std::string& name, const std::vector<std::string>& inputs)
    : fd_(-1), name_(name), shown_(Quoted(name)), replaces_(true) {
  struct stat named {};
  if (::stat(name.c_str(), &named) == 0) {
    for (const std::string& input : inputs) {
      if (isOutput(input, named)) {
        Fail(1, Formatted(Translated("%s: input file is output file"), {ShownInput(input)}));
      }
    }
  }
  // Not emptied yet: an input read before the result begins must be found whole.
  fd_ = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd_ >= 0) {
    identify();
    return;
  }
  if (errno != ENOENT) FailOn(shown_, errno);
  // Created when the result begins; what would keep it from being created
  // in its folder is told now, before the inputs are read.
  const std::size_t slash = name.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : name.substr(0, slash);
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) FailOn(shown_, errno);
}

void Output::identify() {
  identified_ = ::fstat(fd_, &file_) == 0;
  regular_ = identified_ && S_ISREG(file_.st_mode);
}

bool Output::IsNamed(const std::string& name) const {
  struct stat named {};
  return identified_ && ::stat(name.c_str(), &named) == 0 && named.st_dev == file_.st_dev &&
         named.st_ino == file_.st_ino;
}

void Output::failToWrite(int error) const {
  if (name_.empty()) Fail(1, Formatted(Translated("write error: %s"), {std::strerror(error)}));
  FailOn(shown_, error);
}

// A replaced file is emptied when the result begins, or only now created;
// a device or a FIFO cannot be emptied, and needs not.
void Output::begin() {
  begun_ = true;
  if (fd_ < 0) {
    fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) failToWrite(errno);
    identify();
    return;
  }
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
