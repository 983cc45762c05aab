#include "Kernels.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "KernelBlocks.h"

namespace quillmar::kernels {

std::size_t Scalar(const unsigned char* text, unsigned char* out, std::size_t size,
                   const unsigned char* keys, std::size_t length, std::size_t position,
                   CipherMode mode) {
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t m = UpperAscii(text[i]);
    out[i] = mode == CipherMode::Encipher ? EncipherChar(m, keys[position])
                                          : DecipherChar(m, keys[position]);
    if (++position == length) position = 0;
  }
  return position;
}

#if defined(__x86_64__)
// In KernelsAvx2.cpp and KernelsAvx512.cpp, compiled for those units.
std::size_t Avx2(const unsigned char* text, unsigned char* out, std::size_t size,
                 const unsigned char* keys, std::size_t length, std::size_t position,
                 CipherMode mode);
std::size_t Avx512(const unsigned char* text, unsigned char* out, std::size_t size,
                   const unsigned char* keys, std::size_t length, std::size_t position,
                   CipherMode mode);
#endif

namespace {

#if defined(__x86_64__)

// SSE2, which every x86-64 processor has.
struct Sse2Ops {
  using V = __m128i;
  static V load(const unsigned char* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
  static void store(unsigned char* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
  static void stream(unsigned char* p, V v) { _mm_stream_si128(reinterpret_cast<V*>(p), v); }
  static void fence() { _mm_sfence(); }
  static V set1(int c) { return _mm_set1_epi8(static_cast<char>(c)); }
  static V add(V a, V b) { return _mm_add_epi8(a, b); }
  static V sub(V a, V b) { return _mm_sub_epi8(a, b); }
  static V adds(V a, V b) { return _mm_adds_epu8(a, b); }
  static V subs(V a, V b) { return _mm_subs_epu8(a, b); }
  static V band(V a, V b) { return _mm_and_si128(a, b); }
  static V bor(V a, V b) { return _mm_or_si128(a, b); }
  static V bxor(V a, V b) { return _mm_xor_si128(a, b); }
  static V cmpgt(V a, V b) { return _mm_cmpgt_epi8(a, b); }
  static V cmpeq(V a, V b) { return _mm_cmpeq_epi8(a, b); }
};

std::size_t sse2(const unsigned char* text, unsigned char* out, std::size_t size,
                 const unsigned char* keys, std::size_t length, std::size_t position,
                 CipherMode mode) {
  return withOps<Sse2Ops>(text, out, size, keys, length, position, mode);
}

#else

// Elsewhere (NEON on aarch64), GCC's vector extensions in the machine's
// width, which compare unsigned bytes as they are.
using V16 = unsigned char __attribute__((vector_size(16)));

V16 load16(const unsigned char* p) {
  V16 v;
  std::memcpy(&v, p, 16);
  return v;
}

V16 upper16(V16 m) { return m - (reinterpret_cast<V16>(static_cast<V16>(m - 'a') <= 25) & 32); }

std::size_t vector16(const unsigned char* text, unsigned char* out, std::size_t size,
                     const unsigned char* keys, std::size_t length, std::size_t position,
                     CipherMode mode) {
  if (mode == CipherMode::Encipher) {
    return blocks<16>(text, out, size, keys, length, position, mode,
                      [](const unsigned char* t, const unsigned char* k, unsigned char* o) {
                        const V16 m = upper16(load16(t));
                        const V16 sum = m + load16(k);
                        const V16 over = reinterpret_cast<V16>((sum < m) | (sum > 154));
                        const V16 r = sum - 64 - (over & 26);
                        std::memcpy(o, &r, 16);
                      });
  }
  return blocks<16>(text, out, size, keys, length, position, mode,
                    [](const unsigned char* t, const unsigned char* k, unsigned char* o) {
                      const V16 m = upper16(load16(t));
                      const V16 key = load16(k);
                      const V16 near =
                          reinterpret_cast<V16>((m <= key) & (static_cast<V16>(key - m) <= 64));
                      const V16 r = m - key + 64 + (near & 26);
                      std::memcpy(o, &r, 16);
                    });
}

#endif

}  // namespace

Kernel For(simd::Path path) {
  switch (path) {
    case simd::Path::Scalar:
      return Scalar;
#if defined(__x86_64__)
    case simd::Path::Sse2:
      return sse2;
    case simd::Path::Avx2:
      return Avx2;
    case simd::Path::Avx512:
      return Avx512;
#else
    case simd::Path::Vector:
      return vector16;
#endif
  }
  return Scalar;
}

Kernel Current() { return For(simd::Current()); }

}  // namespace quillmar::kernels
