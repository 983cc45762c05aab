// The choice of vector path from QUILLMAR_SIMD, against processors with
// fewer paths than this one: every name the variable may hold, and what a
// processor without that path does with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "VectorPath.h"

namespace quillmar::simd {
namespace {

#if defined(__x86_64__)

struct Case {
  const char* wanted;  // QUILLMAR_SIMD, or null where it is not set
  std::vector<Path> here;
  std::variant<Path, std::string> chosen;
};

const Case kCases[] = {
    // Not set, or set empty: the widest here.
    {nullptr, {Path::Scalar, Path::Sse2, Path::Avx2, Path::Avx512}, Path::Avx512},
    {nullptr, {Path::Scalar, Path::Sse2}, Path::Sse2},
    {"", {Path::Scalar, Path::Sse2, Path::Avx2}, Path::Avx2},
    // Each name, where the processor has it.
    {"scalar", {Path::Scalar, Path::Sse2, Path::Avx2, Path::Avx512}, Path::Scalar},
    {"sse2", {Path::Scalar, Path::Sse2, Path::Avx2, Path::Avx512}, Path::Sse2},
    {"avx2", {Path::Scalar, Path::Sse2, Path::Avx2, Path::Avx512}, Path::Avx2},
    {"avx512", {Path::Scalar, Path::Sse2, Path::Avx2, Path::Avx512}, Path::Avx512},
    // A path the processor lacks is refused, never swapped for another.
    {"avx512",
     {Path::Scalar, Path::Sse2, Path::Avx2},
     std::string("QUILLMAR_SIMD=avx512: this processor lacks it; it has scalar, sse2, avx2")},
    {"avx2",
     {Path::Scalar, Path::Sse2},
     std::string("QUILLMAR_SIMD=avx2: this processor lacks it; it has scalar, sse2")},
    // Names are exact: no other spelling, no other architecture's unit.
    {"AVX2",
     {Path::Scalar, Path::Sse2, Path::Avx2},
     std::string("QUILLMAR_SIMD=AVX2 names no vector path; the paths are scalar, sse2, avx2, "
                 "avx512")},
    {"neon",
     {Path::Scalar, Path::Sse2},
     std::string("QUILLMAR_SIMD=neon names no vector path; the paths are scalar, sse2, avx2, "
                 "avx512")},
    {" sse2",
     {Path::Scalar, Path::Sse2},
     std::string("QUILLMAR_SIMD= sse2 names no vector path; the paths are scalar, sse2, avx2, "
                 "avx512")},
};

class Chooses : public ::testing::TestWithParam<Case> {};

TEST_P(Chooses, ThePathNamedOrTheReasonItIsRefused) {
  const Case& c = GetParam();
  EXPECT_EQ(Choose(c.wanted, c.here), c.chosen) << (c.wanted ? c.wanted : "(not set)");
}

INSTANTIATE_TEST_SUITE_P(VectorPath, Chooses, ::testing::ValuesIn(kCases));

// A program with a catalogue words the reason itself; the value and the
// paths take the places of its two %s.
TEST(VectorPath, TheReasonWordedByTheCaller) {
  const Translate inGerman = [](const char* message) {
    return std::string_view(message).find("names no") != std::string_view::npos
               ? "%s: kein Pfad (%s)"
               : "%s: hier nicht (%s)";
  };
  const std::vector<Path> here = {Path::Scalar, Path::Sse2};
  EXPECT_EQ(Choose("neon", here, inGerman),
            (std::variant<Path, std::string>("neon: kein Pfad (scalar, sse2, avx2, avx512)")));
  EXPECT_EQ(Choose("avx2", here, inGerman),
            (std::variant<Path, std::string>("avx2: hier nicht (scalar, sse2)")));
}

#endif

TEST(VectorPath, EveryPathHereRunsAndTheChosenOneIsAmongThem) {
  const std::vector<Path> here = PathsHere();
  ASSERT_FALSE(here.empty());
  EXPECT_EQ(here.front(), Path::Scalar);
  EXPECT_NE(std::find(here.begin(), here.end(), Current()), here.end());
  for (const Path path : here) {
    EXPECT_EQ(PathNamed(NameOf(path)), path);
    EXPECT_TRUE(Use(path));
    EXPECT_EQ(Current(), path);
  }
}

}  // namespace
}  // namespace quillmar::simd
