#include "Messages.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace quillmar::filter {
namespace {

constexpr const char* kDomain = "quillmar-cipher";

// The catalogue is installed as share/locale beside bin/; in the build tree
// it lies in locale/ beside the executable.
std::string catalogueDirectory() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (const auto& candidate : {self / ".." / "share" / "locale", self / "locale"}) {
    if (std::filesystem::is_directory(candidate / "de" / "LC_MESSAGES", error)) {
      return candidate.string();
    }
  }
  return QUILLMAR_LOCALEDIR;
}

}  // namespace

void SetUpMessages() {
  std::setlocale(LC_ALL, "");
  bindtextdomain(kDomain, catalogueDirectory().c_str());
  textdomain(kDomain);
}

const char* Translated(const char* message) { return gettext(message); }

std::string Counted(const char* one, const char* many, std::size_t n) {
  return Formatted(ngettext(one, many, n), {std::to_string(n)});
}

void Fail(int status, const std::string& message) {
  std::string line = "quillmar-cipher: ";
  line.append(message).push_back('\n');
  // One write, so that the line stays whole beside other programs' output.
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
  std::_Exit(status);
}

void FailUsage(const std::string& message) {
  Fail(2, Formatted(Translated("%s (quillmar-cipher --help tells how to call it)"), {message}));
}

void FailOn(std::string_view shown, int error) {
  Fail(1, std::string(shown) + ": " + std::strerror(error));
}

}  // namespace quillmar::filter
