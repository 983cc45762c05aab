#include "Input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "Messages.h"
#include "Quoting.h"
#include "Utf8Text.h"

namespace quillmar::filter {
namespace {

bool isStandardInput(const std::string& name) { return name == "-"; }

}  // namespace

std::string ShownInput(const std::string& name) {
  return isStandardInput(name) ? std::string(Translated("standard input")) : Quoted(name);
}

bool IdentifyInput(const std::string& name, struct stat& file) {
  if (isStandardInput(name)) return ::fstat(STDIN_FILENO, &file) == 0;
  return ::stat(name.c_str(), &file) == 0;
}

Input::Input(const std::string& name, const Output* output, bool mayGrow)
    : shown_(ShownInput(name)) {
  if (isStandardInput(name)) {
    fd_ = STDIN_FILENO;
  } else {
    fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) FailOn(shown_, errno);
  }
  if (output != nullptr) refuseIfOutput(*output, mayGrow);
}

Input::~Input() {
  if (fd_ != STDIN_FILENO) ::close(fd_);
}

// As coreutils' cat decides it: the same regular file, and the output
// appends to it or writes beyond the place where reading begins. (A file
// the result replaces refuses any input that is it when it is named.)
void Input::refuseIfOutput(const Output& output, bool mayGrow) const {
  struct stat in {};
  if (!output.IsRegularFile() || ::fstat(fd_, &in) != 0) return;
  const struct stat& out = output.File();
  if (in.st_dev != out.st_dev || in.st_ino != out.st_ino) return;
  if (overtakes(output.Descriptor(), in, mayGrow)) {
    Fail(1, Formatted(Translated("%s: input file is output file"), {shown_}));
  }
}

bool Input::overtakes(int outputFd, const struct stat& in, bool mayGrow) const {
  const off_t readFrom = ::lseek(fd_, 0, SEEK_CUR);
  if (readFrom < 0 || readFrom >= in.st_size) return false;
  const int flags = ::fcntl(outputFd, F_GETFL);
  const off_t writeAt = ::lseek(outputFd, 0, SEEK_CUR);
  const bool appends = flags >= 0 && (flags & O_APPEND) != 0;
  return appends || (writeAt >= 0 && (readFrom < writeAt || mayGrow));
}

std::size_t Input::Read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) FailOn(shown_, errno);
  }
}

void ReadCodes(const std::vector<std::string>& files, bool text, const Output* output, bool mayGrow,
               const std::function<void(std::span<char> codes, bool last)>& take) {
  // Read a piece at a time, so that any size takes the same memory.
  constexpr std::size_t kPiece = 1u << 20;
  const auto buffer = std::make_unique<char[]>(kPiece);
  codepage::Utf8ToCodes decode;
  std::string codes;
  for (const std::string& name : files) {
    Input input(name, output, mayGrow);
    while (const std::size_t got = input.Read(buffer.get(), kPiece)) {
      if (!text) {
        take(std::span<char>(buffer.get(), got), false);
        continue;
      }
      codes.clear();
      decode.Map(std::string_view(buffer.get(), got), false, codes);
      take(codes, false);
    }
  }
  // In text mode a character or a CR LF may be split between pieces and
  // between files; what the decoder still holds ends the text.
  codes.clear();
  if (text) decode.Map({}, true, codes);
  take(codes, true);
}

void HoldClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // A descriptor of a path only: reading and writing it fail with EBADF.
    // open() takes the lowest free number, which is this one.
    if (::open("/", O_PATH) != fd) Fail(1, Translated("cannot hold a closed standard descriptor"));
  }
}

}  // namespace quillmar::filter
