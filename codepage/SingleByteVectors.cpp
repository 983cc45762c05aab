#include "SingleByteVectors.h"

#include <algorithm>
#include <array>

#include "CharacterCodes.h"
#include "VectorPath.h"
#include "Windows1252.h"

#if defined(__x86_64__)
// GCC 12's AVX-512 headers leave a vector "uninitialized" inside conversions.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

namespace quillmar::codepage {
namespace {

#if defined(__x86_64__)

// Windows-1252 0x80-0x9F, whose characters the AVX-512 loops look up.
constexpr bool inC1(std::uint8_t code) { return code >= 0x80 && code < 0xA0; }

// Every x86-64 processor: eight characters at a time while each is its own
// code (printable ASCII, DEL, and Latin-1 from the no-break space on).
std::size_t toCodesSse2(const char16_t* text, std::size_t size, char* out) {
  std::size_t i = 0;
  const __m128i low = _mm_set1_epi16(0x20);
  const __m128i high = _mm_set1_epi16(static_cast<short>(0xA0));
  const __m128i span = _mm_set1_epi16(0x5F);
  for (; i + 8 <= size; i += 8) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    // c - 0x20 <= 0x5F or c - 0xA0 <= 0x5F, unsigned: the saturating excess is 0.
    const __m128i ascii = _mm_subs_epu16(_mm_sub_epi16(c, low), span);
    const __m128i latin = _mm_subs_epu16(_mm_sub_epi16(c, high), span);
    const __m128i outside = _mm_min_epu8(ascii, latin);  // 0 in a lane within either
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(outside, _mm_setzero_si128())) != 0xFFFF) break;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(c, c));
  }
  return i;
}

// Sixteen codes at a time while each shows as itself: printable ASCII, and
// Latin-1 after the no-break space but for the soft hyphen, as the
// stand-ins (Windows1252.h) have it.
constexpr bool showsAsItselfInSse2(unsigned code) {
  return (code >= 0x20 && code <= 0x7E) || (code >= 0xA1 && code != 0xAD);
}
static_assert([] {
  for (unsigned code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    if (showsAsItselfInSse2(code) != (StandInOf(byte) == 0 && !inC1(byte))) return false;
  }
  return true;
}());

std::size_t toShownSse2(const unsigned char* codes, std::size_t size, char16_t* out) {
  std::size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(codes + i));
    // b + 0x60 as a signed byte: 0x20..0x7E fall below -33, 0xA1..0xFF into 1..95.
    const __m128i x = _mm_add_epi8(b, _mm_set1_epi8(0x60));
    const __m128i ascii = _mm_cmpgt_epi8(_mm_set1_epi8(-33), x);
    const __m128i latin =
        _mm_and_si128(_mm_cmpgt_epi8(x, _mm_setzero_si128()), _mm_cmpgt_epi8(_mm_set1_epi8(96), x));
    const __m128i shy = _mm_cmpeq_epi8(b, _mm_set1_epi8(static_cast<char>(0xAD)));
    if (_mm_movemask_epi8(_mm_andnot_si128(shy, _mm_or_si128(ascii, latin))) != 0xFFFF) break;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_unpacklo_epi8(b, _mm_setzero_si128()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8),
                     _mm_unpackhi_epi8(b, _mm_setzero_si128()));
  }
  return i;
}

// AVX-512: every character, 32 at a time. The characters beyond Latin-1
// that have a code (27 of Windows-1252, DEL's picture and the seven other
// stand-ins) are looked up in a table of 64 that a multiplicative hash
// indexes without collision.
constexpr unsigned kHashMultiplier = 17030;
constexpr int kHashShift = 10;

constexpr unsigned hashOf(char16_t c) { return ((c * kHashMultiplier) & 0xFFFF) >> kHashShift; }

struct Tables {
  std::array<char16_t, 64> hashed{};        // the character a slot holds
  std::array<std::uint16_t, 64> codes{};    // its code
  std::array<std::uint16_t, 32> c1Codes{};  // the code of U+0080 + i, or kUnmappable
  std::array<char16_t, 32> c1Shown{};       // what code 0x80 + i shows as
  bool collisionFree = true;
};

const Tables& tables() {
  static const Tables built = [] {
    Tables t;
    std::array<bool, 64> taken{};
    for (int code = 0; code < 256; ++code) {
      const char16_t shown = ShownAs(static_cast<std::uint8_t>(code));
      if (shown < 0x100 ||
          (shown >= kControlPictures && shown < kControlPictures + kControlCodes)) {
        continue;
      }
      const unsigned slot = hashOf(shown);
      if (taken[slot]) t.collisionFree = false;
      taken[slot] = true;
      t.hashed[slot] = shown;
      t.codes[slot] = static_cast<std::uint16_t>(code);
    }
    // An empty slot holds a character that hashes elsewhere, so nothing matches it.
    for (unsigned slot = 0; slot < 64; ++slot) {
      if (!taken[slot]) t.hashed[slot] = hashOf(0) == slot ? 1 : 0;
    }
    for (std::size_t i = 0; i < 32; ++i) {
      const int code = CodeOf(static_cast<char16_t>(0x80 + i));
      t.c1Codes[i] = static_cast<std::uint16_t>(code < 0 ? kUnmappable : code);
      t.c1Shown[i] = ShownAs(static_cast<std::uint8_t>(0x80 + i));
    }
    return t;
  }();
  return built;
}

[[gnu::target("avx512f,avx512bw")]] std::size_t toCodesAvx512(const char16_t* text,
                                                              std::size_t size, char* out) {
  const Tables& t = tables();
  const __m512i hashedLow = _mm512_loadu_si512(t.hashed.data());
  const __m512i hashedHigh = _mm512_loadu_si512(t.hashed.data() + 32);
  const __m512i codesLow = _mm512_loadu_si512(t.codes.data());
  const __m512i codesHigh = _mm512_loadu_si512(t.codes.data() + 32);
  const __m512i c1Codes = _mm512_loadu_si512(t.c1Codes.data());
  const __m512i unmappable = _mm512_set1_epi16(kUnmappable);
  // Whole blocks of 32; the plain loop takes the rest.
  std::size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    const __m512i c = _mm512_loadu_si512(text + i);
    // Most text: characters that are their own codes (0x20-0x7F, 0xA0-0xFF).
    const __m512i folded = _mm512_and_si512(c, _mm512_set1_epi16(static_cast<short>(0xFF7F)));
    const __mmask32 own = _mm512_cmplt_epu16_mask(_mm512_sub_epi16(folded, _mm512_set1_epi16(0x20)),
                                                  _mm512_set1_epi16(0x60));
    if (own == ~__mmask32{0}) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm512_cvtepi16_epi8(c));
      continue;
    }
    // Left to the plain loop: the control codes (line breaks among them),
    // the line and paragraph separators, and surrogates.
    const __mmask32 special =
        _mm512_cmplt_epu16_mask(c, _mm512_set1_epi16(0x20)) |
        _mm512_cmpeq_epi16_mask(_mm512_and_si512(c, _mm512_set1_epi16(static_cast<short>(0xFFFE))),
                                _mm512_set1_epi16(0x2028)) |
        _mm512_cmpeq_epi16_mask(_mm512_and_si512(c, _mm512_set1_epi16(static_cast<short>(0xF800))),
                                _mm512_set1_epi16(static_cast<short>(0xD800)));
    const __mmask32 take = special ? (__mmask32{1} << __builtin_ctz(special)) - 1 : ~__mmask32{0};
    __m512i r = _mm512_mask_mov_epi16(unmappable, own, c);
    const __m512i c1 = _mm512_sub_epi16(c, _mm512_set1_epi16(0x80));
    r = _mm512_mask_permutexvar_epi16(r, _mm512_cmplt_epu16_mask(c1, _mm512_set1_epi16(32)), c1,
                                      c1Codes);
    const __m512i picture =
        _mm512_sub_epi16(c, _mm512_set1_epi16(static_cast<short>(kControlPictures)));
    r = _mm512_mask_mov_epi16(r, _mm512_cmplt_epu16_mask(picture, _mm512_set1_epi16(kControlCodes)),
                              picture);
    const __m512i slot = _mm512_srli_epi16(
        _mm512_mullo_epi16(c, _mm512_set1_epi16(static_cast<short>(kHashMultiplier))), kHashShift);
    const __m512i held = _mm512_permutex2var_epi16(hashedLow, slot, hashedHigh);
    const __m512i code = _mm512_permutex2var_epi16(codesLow, slot, codesHigh);
    r = _mm512_mask_mov_epi16(r, _mm512_cmpeq_epi16_mask(held, c), code);
    _mm512_mask_cvtepi16_storeu_epi8(out + i, take, r);
    if (special) return i + static_cast<std::size_t>(__builtin_ctz(special));
  }
  return i;
}

// With VBMI: each code's character looked up as two bytes in tables of 256,
// 64 codes at a time.
[[gnu::target("avx512f,avx512bw,avx512vbmi")]] std::size_t toShownVbmi(const unsigned char* codes,
                                                                       std::size_t size,
                                                                       char16_t* out) {
  static const auto bytes = [] {
    std::array<std::array<unsigned char, 256>, 2> halves{};
    for (std::size_t code = 0; code < 256; ++code) {
      const char16_t shown = ShownAs(static_cast<std::uint8_t>(code));
      halves[0][code] = static_cast<unsigned char>(shown & 0xFF);
      halves[1][code] = static_cast<unsigned char>(shown >> 8);
    }
    return halves;
  }();
  __m512i low[4];
  __m512i high[4];
  for (std::size_t part = 0; part < 4; ++part) {
    low[part] = _mm512_loadu_si512(bytes[0].data() + 64 * part);
    high[part] = _mm512_loadu_si512(bytes[1].data() + 64 * part);
  }
  // Byte j of the text's low and high halves, side by side.
  alignas(64) unsigned char order[2][64];
  for (std::size_t j = 0; j < 32; ++j) {
    for (std::size_t half = 0; half < 2; ++half) {
      order[half][2 * j] = static_cast<unsigned char>(32 * half + j);
      order[half][2 * j + 1] = static_cast<unsigned char>(64 + 32 * half + j);
    }
  }
  const __m512i first = _mm512_load_si512(order[0]);
  const __m512i second = _mm512_load_si512(order[1]);
  std::size_t i = 0;
  for (; i + 64 <= size; i += 64) {
    const __m512i b = _mm512_loadu_si512(codes + i);
    const __mmask64 upper = _mm512_movepi8_mask(b);
    const __m512i lo = _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(low[0], b, low[1]),
                                              _mm512_permutex2var_epi8(low[2], b, low[3]));
    const __m512i hi = _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(high[0], b, high[1]),
                                              _mm512_permutex2var_epi8(high[2], b, high[3]));
    const __m512i chars0 = _mm512_permutex2var_epi8(lo, first, hi);
    const __m512i chars1 = _mm512_permutex2var_epi8(lo, second, hi);
    // Left to the plain loop: a CR LF pair, a line break; a lone CR is a code.
    const __mmask64 cr = _mm512_cmpeq_epi8_mask(b, _mm512_set1_epi8('\r'));
    __mmask64 pairs = 0;
    if (cr) {
      const __mmask64 lf = _mm512_cmpeq_epi8_mask(b, _mm512_set1_epi8('\n'));
      pairs = cr & (lf >> 1);
      if ((cr >> 63) && i + 64 < size && codes[i + 64] == '\n') pairs |= __mmask64{1} << 63;
    }
    if (pairs) {
      const unsigned before = static_cast<unsigned>(__builtin_ctzll(pairs));
      const __mmask32 take0 = before >= 32 ? ~__mmask32{0} : (__mmask32{1} << before) - 1;
      const __mmask32 take1 = before <= 32 ? 0 : (__mmask32{1} << (before - 32)) - 1;
      _mm512_mask_storeu_epi16(out + i, take0, chars0);
      _mm512_mask_storeu_epi16(out + i + 32, take1, chars1);
      return i + before;
    }
    _mm512_storeu_si512(out + i, chars0);
    _mm512_storeu_si512(out + i + 32, chars1);
  }
  return i;
}

// The codes above the controls whose stand-ins the C1 table does not hold.
constexpr std::size_t kAloneCount =
    std::count_if(std::begin(kOtherStandIns), std::end(kOtherStandIns),
                  [](const StandIn& standIn) { return !inC1(standIn.code); });
constexpr auto kAlone = [] {
  std::array<std::uint8_t, kAloneCount> alone{};
  std::size_t n = 0;
  for (const StandIn& standIn : kOtherStandIns) {
    if (!inC1(standIn.code)) alone[n++] = standIn.code;
  }
  return alone;
}();

[[gnu::target("avx512f,avx512bw")]] std::size_t toShownAvx512(const unsigned char* codes,
                                                              std::size_t size, char16_t* out) {
  const __m512i c1Shown = _mm512_loadu_si512(tables().c1Shown.data());
  __m512i alone[std::size(kAlone)];
  for (std::size_t a = 0; a < std::size(kAlone); ++a) {
    alone[a] = _mm512_set1_epi16(static_cast<short>(ShownAs(kAlone[a])));
  }
  // Whole blocks of 32; the plain loop takes the rest.
  std::size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    const __m512i c =
        _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(codes + i)));
    // Left to the plain loop: a CR, which may begin a line break.
    const __mmask32 cr = _mm512_cmpeq_epi16_mask(c, _mm512_set1_epi16('\r'));
    const __mmask32 take = cr ? (__mmask32{1} << __builtin_ctz(cr)) - 1 : ~__mmask32{0};
    __m512i r = c;
    r = _mm512_mask_add_epi16(r, _mm512_cmplt_epu16_mask(c, _mm512_set1_epi16(kControlCodes)), c,
                              _mm512_set1_epi16(static_cast<short>(kControlPictures)));
    const __m512i c1 = _mm512_sub_epi16(c, _mm512_set1_epi16(0x80));
    r = _mm512_mask_permutexvar_epi16(r, _mm512_cmplt_epu16_mask(c1, _mm512_set1_epi16(32)), c1,
                                      c1Shown);
    for (std::size_t a = 0; a < std::size(kAlone); ++a) {
      r = _mm512_mask_mov_epi16(r, _mm512_cmpeq_epi16_mask(c, _mm512_set1_epi16(kAlone[a])),
                                alone[a]);
    }
    _mm512_mask_storeu_epi16(out + i, take, r);
    if (cr) return i + static_cast<std::size_t>(__builtin_ctz(cr));
  }
  return i;
}

// The AVX-512 loops run where the program runs on that path; below it,
// SSE2's (AVX2 has no loops of its own here); on the scalar path none.
bool onAvx512() { return simd::Current() == simd::Path::Avx512 && tables().collisionFree; }

bool onSse2() { return simd::Current() != simd::Path::Scalar; }

#endif

}  // namespace

// On the scalar path, and on processors without loops here (all but
// x86-64), nothing is mapped: the plain loop maps every character.

std::size_t VectorToCodes([[maybe_unused]] const char16_t* text, [[maybe_unused]] std::size_t size,
                          [[maybe_unused]] char* out) {
#if defined(__x86_64__)
  if (onAvx512()) return toCodesAvx512(text, size, out);
  if (onSse2()) return toCodesSse2(text, size, out);
#endif
  return 0;
}

std::size_t VectorToShown([[maybe_unused]] const unsigned char* codes,
                          [[maybe_unused]] std::size_t size, [[maybe_unused]] char16_t* out) {
#if defined(__x86_64__)
  if (onAvx512()) {
    static const bool vbmi = __builtin_cpu_supports("avx512vbmi") != 0;
    return vbmi ? toShownVbmi(codes, size, out) : toShownAvx512(codes, size, out);
  }
  if (onSse2()) return toShownSse2(codes, size, out);
#endif
  return 0;
}

}  // namespace quillmar::codepage
