#pragma once

// The vector instructions the bulk loops of the program run on, one choice
// for all of them: the widest this processor has, unless the environment
// variable QUILLMAR_SIMD names another. A loop that has no variant for the
// path chosen takes the widest it has below it.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillmar::simd {

// Plainest first: each path may use what the ones before it use.
enum class Path {
  Scalar,
#if defined(__x86_64__)
  Sse2,
  Avx2,
  Avx512,
#else
  // GCC's vector extensions in the machine's width: NEON on aarch64.
  Vector,
#endif
};

// "scalar", "sse2", "avx2", "avx512"; "neon" or "vector" elsewhere.
std::string_view NameOf(Path path);
std::optional<Path> PathNamed(std::string_view name);

// Every path this processor can run, plainest first.
std::vector<Path> PathsHere();

// A message in the user's language, for a program that has a catalogue.
using Translate = const char* (*)(const char* message);

// A value as a message shows it, for a program that quotes what it echoes.
using Show = std::string (*)(std::string_view value);

// What `wanted` (QUILLMAR_SIMD's value, null or empty where it is not set)
// chooses among the paths `here`, the plainest first: a path, or the
// one-line reason it is refused, in English or worded by `translate`, the
// value as `show` gives it.
std::variant<Path, std::string> Choose(const char* wanted, std::span<const Path> here,
                                       Translate translate = nullptr, Show show = nullptr);

// The path in use. The first call reads QUILLMAR_SIMD; where it names no
// path, or one this processor lacks, the program ends there with the reason
// on standard error and exit status 2, rather than run on another path
// than the one asked for.
Path Current();

// Runs the program on `path` from now on, for tests and benchmarks that
// compare the paths; false, changing nothing, where the processor lacks it.
bool Use(Path path);

}  // namespace quillmar::simd
