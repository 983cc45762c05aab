// Compiled with -mavx2: called only where the processor has AVX2.
#include <immintrin.h>

#include "KernelBlocks.h"

namespace quillmar::kernels {
namespace {

struct Avx2Ops {
  using V = __m256i;
  static V load(const unsigned char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const V*>(p));
  }
  static void store(unsigned char* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
  static void stream(unsigned char* p, V v) { _mm256_stream_si256(reinterpret_cast<V*>(p), v); }
  static void fence() { _mm_sfence(); }
  static V set1(int c) { return _mm256_set1_epi8(static_cast<char>(c)); }
  static V add(V a, V b) { return _mm256_add_epi8(a, b); }
  static V sub(V a, V b) { return _mm256_sub_epi8(a, b); }
  static V adds(V a, V b) { return _mm256_adds_epu8(a, b); }
  static V subs(V a, V b) { return _mm256_subs_epu8(a, b); }
  static V band(V a, V b) { return _mm256_and_si256(a, b); }
  static V bor(V a, V b) { return _mm256_or_si256(a, b); }
  static V bxor(V a, V b) { return _mm256_xor_si256(a, b); }
  static V cmpgt(V a, V b) { return _mm256_cmpgt_epi8(a, b); }
  static V cmpeq(V a, V b) { return _mm256_cmpeq_epi8(a, b); }
};

}  // namespace

std::size_t Avx2(const unsigned char* text, unsigned char* out, std::size_t size,
                 const unsigned char* keys, std::size_t length, std::size_t position,
                 CipherMode mode) {
  return withOps<Avx2Ops>(text, out, size, keys, length, position, mode);
}

}  // namespace quillmar::kernels
