// Compiled with -mavx512f -mavx512bw: called only where the processor has
// both. AVX-512 compares unsigned bytes into masks, and adds or subtracts
// under them.
#include <immintrin.h>

#include "KernelBlocks.h"

namespace quillmar::kernels {

std::size_t Avx512(const unsigned char* text, unsigned char* out, std::size_t size,
                   const unsigned char* keys, std::size_t length, std::size_t position,
                   CipherMode mode) {
  const __m512i a = _mm512_set1_epi8('a');
  const __m512i c26 = _mm512_set1_epi8(26);
  const __m512i c32 = _mm512_set1_epi8(32);
  const __m512i c64 = _mm512_set1_epi8(64);
  const __m512i c155 = _mm512_set1_epi8(static_cast<char>(155));
  const auto upper = [&](__m512i m) {
    const __mmask64 lower = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(m, a), c26);
    return _mm512_mask_sub_epi8(m, lower, m, c32);
  };
  const auto encipher = [&](__m512i m, __m512i key) {
    m = upper(m);
    // m + k - 64 > 90: the saturated sum above 154.
    const __mmask64 over = _mm512_cmpge_epu8_mask(_mm512_adds_epu8(m, key), c155);
    const __m512i r = _mm512_sub_epi8(_mm512_add_epi8(m, key), c64);
    return _mm512_mask_sub_epi8(r, over, r, c26);
  };
  const auto decipher = [&](__m512i m, __m512i key) {
    m = upper(m);
    // -64 <= m - k <= 0: the unsigned 16-bit comparison's one failing case.
    const __mmask64 near =
        _mm512_cmple_epu8_mask(m, key) & _mm512_cmple_epu8_mask(_mm512_sub_epi8(key, m), c64);
    const __m512i r = _mm512_add_epi8(_mm512_sub_epi8(m, key), c64);
    return _mm512_mask_add_epi8(r, near, r, c26);
  };
  const auto run = [&](auto rule) {
    return aligned<64>(
        text, out, size, keys, length, position, mode,
        [&](const unsigned char* t, unsigned char* o, std::size_t n, std::size_t at, bool stream) {
          if (!stream) {
            return blocks<64>(t, o, n, keys, length, at, mode,
                              [&](const unsigned char* tv, const unsigned char* kv,
                                  unsigned char* ov) {
                                _mm512_storeu_si512(ov, rule(_mm512_loadu_si512(tv),
                                                             _mm512_loadu_si512(kv)));
                              });
          }
          const std::size_t end =
              blocks<64>(t, o, n, keys, length, at, mode,
                         [&](const unsigned char* tv, const unsigned char* kv, unsigned char* ov) {
                           _mm512_stream_si512(reinterpret_cast<__m512i*>(ov),
                                               rule(_mm512_loadu_si512(tv), _mm512_loadu_si512(kv)));
                         });
          _mm_sfence();
          return end;
        });
  };
  if (mode == CipherMode::Encipher) return run(encipher);
  return run(decipher);
}

}  // namespace quillmar::kernels
