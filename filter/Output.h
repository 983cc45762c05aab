#pragma once

// Where the result goes, standard output or a named file, written with
// write(2) and checked at every step: a write that fails or writes nothing,
// and a close that fails, end the filter with one line and status 1, so
// that no success is reported for a result cut short.

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <vector>

namespace quillmar::filter {

class Output {
 public:
  // Standard output. Takes note of what it is, for Inputs to compare with.
  Output();
  // A file whose content the result replaces, which none of `inputs` may
  // be: a regular file it would empty, or a FIFO or socket it would feed
  // itself through (opening a FIFO would wait for a reader that never
  // comes). One that exists is checked and opened before any input is read,
  // and emptied only when the result begins; one that does not is created
  // only then, so that a refusal before it leaves no file behind. Ends the
  // filter with one line and status 1 where an input is it, where it cannot
  // be opened, or could not be created in its folder.
  Output(const std::string& name, const std::vector<std::string>& inputs);
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void Write(std::string_view bytes);
  // Closes the output, where a file's last bytes may fail only now.
  void Close();

  // Whether `name` is this output's file, device or pipe by another name
  // (/dev/stdout, or the file standard output was sent to).
  bool IsNamed(const std::string& name) const;

  // Whether the output is a regular file, and which.
  bool IsRegularFile() const { return regular_; }
  const struct stat& File() const { return file_; }
  int Descriptor() const { return fd_; }

 private:
  [[noreturn]] void failToWrite(int error) const;
  void identify();
  void begin();

  int fd_;             // -1 for a file still to be created
  std::string name_;   // the file's name; empty for standard output
  std::string shown_;  // the name as messages give it
  bool replaces_ = false;
  bool begun_ = false;
  struct stat file_ {};
  bool identified_ = false;  // whether file_ says which it is
  bool regular_ = false;
};

}  // namespace quillmar::filter
