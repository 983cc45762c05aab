#include "VectorPath.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace quillmar::simd {
namespace {

struct Known {
  Path path;
  std::string_view name;
  bool (*runsHere)();
};

bool always() { return true; }

constexpr Known kKnown[] = {
    {Path::Scalar, "scalar", always},
#if defined(__x86_64__)
    {Path::Sse2, "sse2", always},  // every x86-64 processor has SSE2
    {Path::Avx2, "avx2", [] { return __builtin_cpu_supports("avx2") != 0; }},
    {Path::Avx512, "avx512",
     [] { return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"); }},
#elif defined(__aarch64__)
    {Path::Vector, "neon", always},
#else
    {Path::Vector, "vector", always},
#endif
};

std::string namesOf(std::span<const Path> paths) {
  std::string names;
  for (const Path path : paths) {
    if (!names.empty()) names += ", ";
    names += NameOf(path);
  }
  return names;
}

// `message` in the caller's words, its two %s the value and the paths.
std::string said(const char* message, Translate translate, std::string_view wanted,
                 const std::string& paths) {
  const std::string_view text = translate != nullptr ? translate(message) : message;
  std::string line;
  std::size_t from = 0;
  for (const std::string_view value : {wanted, std::string_view(paths)}) {
    const std::size_t at = text.find("%s", from);
    if (at == std::string_view::npos) break;
    line.append(text.substr(from, at - from)).append(value);
    from = at + 2;
  }
  return line.append(text.substr(from));
}

Path chosenOrExit() {
  const std::vector<Path> here = PathsHere();
  const auto choice = Choose(std::getenv("QUILLMAR_SIMD"), here);
  if (const auto* reason = std::get_if<std::string>(&choice)) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, reason->c_str());
    std::exit(2);
  }
  return std::get<Path>(choice);
}

std::atomic<Path>& current() {
  static std::atomic<Path> path{chosenOrExit()};
  return path;
}

}  // namespace

std::string_view NameOf(Path path) {
  for (const Known& known : kKnown) {
    if (known.path == path) return known.name;
  }
  return "?";
}

std::optional<Path> PathNamed(std::string_view name) {
  for (const Known& known : kKnown) {
    if (known.name == name) return known.path;
  }
  return std::nullopt;
}

std::vector<Path> PathsHere() {
  std::vector<Path> here;
  for (const Known& known : kKnown) {
    if (known.runsHere()) here.push_back(known.path);
  }
  return here;
}

std::variant<Path, std::string> Choose(const char* wanted, std::span<const Path> here,
                                       Translate translate, Show show) {
  if (wanted == nullptr || *wanted == '\0') return here.back();
  const std::string shown = show != nullptr ? show(wanted) : std::string(wanted);
  const std::optional<Path> named = PathNamed(wanted);
  if (!named) {
    std::vector<Path> all;
    for (const Known& known : kKnown) all.push_back(known.path);
    return said("QUILLMAR_SIMD=%s names no vector path; the paths are %s", translate, shown,
                namesOf(all));
  }
  if (std::find(here.begin(), here.end(), *named) == here.end()) {
    return said("QUILLMAR_SIMD=%s: this processor lacks it; it has %s", translate, shown,
                namesOf(here));
  }
  return *named;
}

Path Current() { return current().load(std::memory_order_relaxed); }

bool Use(Path path) {
  const std::vector<Path> here = PathsHere();
  if (std::find(here.begin(), here.end(), path) == here.end()) return false;
  current().store(path, std::memory_order_relaxed);
  return true;
}

}  // namespace quillmar::simd
