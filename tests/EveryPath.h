#pragma once

// Runs a GoogleTest suite once on each vector path this processor has, in
// one process (QUILLMAR_SIMD picks one path for a whole program):
//
//   class EveryPath : public quillmar::testing::OnEveryPath {};
//   TEST_P(EveryPath, ...) { ... }
//   QUILLMAR_ON_EVERY_PATH(Cipher, EveryPath);
#include <gtest/gtest.h>

#include <string>

#include "VectorPath.h"

namespace quillmar::testing {

class OnEveryPath : public ::testing::TestWithParam<simd::Path> {
 protected:
  void SetUp() override {
    chosen_ = simd::Current();
    ASSERT_TRUE(simd::Use(GetParam()));
  }
  void TearDown() override { simd::Use(chosen_); }

 private:
  simd::Path chosen_ = simd::Path::Scalar;
};

}  // namespace quillmar::testing

#define QUILLMAR_ON_EVERY_PATH(prefix, suite)                            \
  INSTANTIATE_TEST_SUITE_P(                                              \
      prefix, suite, ::testing::ValuesIn(::quillmar::simd::PathsHere()), \
      [](const auto& path) { return std::string(::quillmar::simd::NameOf(path.param)); })
