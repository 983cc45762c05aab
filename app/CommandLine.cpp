#include "CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace quillmar {
namespace {

constexpr const char* kHelp =
    "Usage: quillmar [Qt's options]\n"
    "\n"
    "Opens Quillmar's window, with a German user interface, which enciphers and\n"
    "deciphers texts under a keyword with a repeating-key shift cipher of the\n"
    "Vigenère kind, and finds the keyword of a ciphertext (Ctrl+Shift+K in the\n"
    "input). It reads no files, and no options of its own but these; Qt's own,\n"
    "such as -platform, apply.\n"
    "\n"
    "  --help     this text\n"
    "  --version  the version\n"
    "\n"
    "quillmar-cipher does the same for scripts and files. See quillmar(1) and\n"
    "quillmar-cipher(1).\n";

// Writes `text` to standard output and closes it, so that a full disk or
// a closed pipe is told as any failed write: status 1 and one line.
int say(const std::string& text) {
  errno = 0;
  const bool written =
      std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
  const int error = errno;
  if (written && std::fclose(stdout) == 0) return 0;
  const std::string line =
      std::string("quillmar: write error: ") + std::strerror(written ? errno : error) + "\n";
  std::fputs(line.c_str(), stderr);
  return 1;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") return say(kHelp);
    if (argument == "--version") return say(std::string("quillmar ") + QUILLMAR_VERSION + "\n");
  }
  return std::nullopt;
}

}  // namespace quillmar
