#pragma once

// One input, opened when the filter reaches it and closed when it is read,
// so that any number of files take one descriptor, and a FIFO or a slow
// device holds up only what comes after it.

#include <sys/stat.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Output.h"

namespace quillmar::filter {

class Input {
 public:
  // Opens `name` ("-" is standard input). Ends the filter with one line and
  // status 1 where it cannot be opened, or where it is the file standard
  // output appends to (or writes at a place still to be read), which would
  // feed the result back into itself without end. `mayGrow` says that the
  // result may be longer than what is read, so that any place ahead of the
  // reading would be overtaken. Without `output`, nothing is written before
  // the input is read, and it is not compared with it.
  Input(const std::string& name, const Output* output, bool mayGrow);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Reads up to `size` bytes; 0 at the end. Ends the filter on an error.
  std::size_t Read(char* buffer, std::size_t size);

 private:
  void refuseIfOutput(const Output& output, bool mayGrow) const;
  // Whether writing to `outputFd` would reach what is still to be read.
  bool overtakes(int outputFd, const struct stat& in, bool mayGrow) const;

  std::string shown_;  // the name as messages give it
  int fd_ = -1;
};

// An input's name as messages give it: "standard input" for "-", else
// quoted as a file name.
std::string ShownInput(const std::string& name);

// Looks at the input `name` without opening it (standard input's own for
// "-"); false where it cannot be looked at.
bool IdentifyInput(const std::string& name, struct stat& file);

// Reads the inputs `files` in turn, each opened when its turn comes and
// compared with `output` as Input does (`mayGrow` as there), and hands
// `take` their codes a piece at a time: the bytes as read, or with `text`
// UTF-8 mapped as the window maps pasted text. The last call, with `last`,
// may be empty.
void ReadCodes(const std::vector<std::string>& files, bool text, const Output* output, bool mayGrow,
               const std::function<void(std::span<char> codes, bool last)>& take);

// Keeps the standard descriptors that were closed when the filter started
// taken, so that no file it opens takes their place: reading or writing
// them fails, as it would have.
void HoldClosedStandardDescriptors();

}  // namespace quillmar::filter
