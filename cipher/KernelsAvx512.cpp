// Compiled with -mavx512f -mavx512bw: called only where the processor has
// both. AVX-512 compares unsigned bytes into masks, and adds or subtracts
// under them, so it brings its own character rules to the shared loop.
#include <immintrin.h>

#include "KernelBlocks.h"

namespace quillmar::kernels {
namespace {

struct Avx512Ops {
  using V = __m512i;
  static V load(const unsigned char* p) { return _mm512_loadu_si512(p); }
  static void store(unsigned char* p, V v) { _mm512_storeu_si512(p, v); }
  static void stream(unsigned char* p, V v) { _mm512_stream_si512(reinterpret_cast<V*>(p), v); }
  static void fence() { _mm_sfence(); }
};

// The rules, with their constants made once for a whole text.
struct Rules {
  __m512i a = _mm512_set1_epi8('a');
  __m512i c26 = _mm512_set1_epi8(26);
  __m512i c32 = _mm512_set1_epi8(32);
  __m512i c64 = _mm512_set1_epi8(64);
  __m512i c155 = _mm512_set1_epi8(static_cast<char>(155));

  __m512i upper(__m512i m) const {
    const __mmask64 lower = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(m, a), c26);
    return _mm512_mask_sub_epi8(m, lower, m, c32);
  }

  __m512i encipher(__m512i m, __m512i key) const {
    m = upper(m);
    // m + k - 64 > 90: the saturated sum above 154.
    const __mmask64 over = _mm512_cmpge_epu8_mask(_mm512_adds_epu8(m, key), c155);
    const __m512i r = _mm512_sub_epi8(_mm512_add_epi8(m, key), c64);
    return _mm512_mask_sub_epi8(r, over, r, c26);
  }

  __m512i decipher(__m512i m, __m512i key) const {
    m = upper(m);
    // -64 <= m - k <= 0: the unsigned 16-bit comparison's one failing case.
    const __mmask64 near =
        _mm512_cmple_epu8_mask(m, key) & _mm512_cmple_epu8_mask(_mm512_sub_epi8(key, m), c64);
    const __m512i r = _mm512_add_epi8(_mm512_sub_epi8(m, key), c64);
    return _mm512_mask_add_epi8(r, near, r, c26);
  }
};

}  // namespace

std::size_t Avx512(const unsigned char* text, unsigned char* out, std::size_t size,
                   const unsigned char* keys, std::size_t length, std::size_t position,
                   CipherMode mode) {
  const Rules rules;
  return withRules<Avx512Ops>(
      text, out, size, keys, length, position, mode,
      [&](__m512i m, __m512i k) { return rules.encipher(m, k); },
      [&](__m512i m, __m512i k) { return rules.decipher(m, k); });
}

}  // namespace quillmar::kernels
