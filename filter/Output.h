#pragma once

// Standard output, written with write(2) and checked at every step: a write
// that fails or writes nothing, and a close that fails, end the filter with
// one line and status 1, so that no success is reported for a result cut
// short.

#include <sys/stat.h>

#include <string_view>

namespace quillmar::filter {

class Output {
 public:
  // Takes note of what standard output is, for Inputs to compare with.
  Output();

  void Write(std::string_view bytes);
  // Closes standard output, where a file's last bytes may fail only now.
  void Close();

  // Whether standard output is a regular file, and which.
  bool IsRegularFile() const { return regular_; }
  const struct stat& File() const { return file_; }

 private:
  struct stat file_ {};
  bool regular_ = false;
};

}  // namespace quillmar::filter
