#pragma once

// The loop a vector path runs, and the character rules on a vector of codes
// for SSE2 and AVX2 (AVX-512 brings rules of its own to the same loop). Each file that includes
// this compiles it for its own instruction set; the anonymous namespace keeps one file's copies
// from standing in for another's.

#include <cstddef>
#include <cstdint>

#include "Kernels.h"

namespace quillmar::kernels {

// The character rules one code at a time: the plain path, and every tail.
std::size_t Scalar(const unsigned char* text, unsigned char* out, std::size_t size,
                   const unsigned char* keys, std::size_t length, std::size_t position,
                   CipherMode mode);

namespace {

// Applies `block` to one vector's width of codes after another, walking the
// text and the repeated keys; the rest goes one code at a time.
template <std::size_t W, typename Block>
inline std::size_t blocks(const unsigned char* text, unsigned char* out, std::size_t size,
                          const unsigned char* keys, std::size_t length, std::size_t position,
                          CipherMode mode, Block block) {
  const std::size_t step = W % length;
  const auto next = [&](std::size_t at) {
    at += step;
    return at >= length ? at - length : at;
  };
  std::size_t i = 0;
  // Four vectors a round, so that their loads and stores overlap.
  for (; i + 4 * W <= size; i += 4 * W) {
    const std::size_t p1 = next(position);
    const std::size_t p2 = next(p1);
    const std::size_t p3 = next(p2);
    block(text + i, keys + position, out + i);
    block(text + i + W, keys + p1, out + i + W);
    block(text + i + 2 * W, keys + p2, out + i + 2 * W);
    block(text + i + 3 * W, keys + p3, out + i + 3 * W);
    position = next(p3);
  }
  for (; i + W <= size; i += W) {
    block(text + i, keys + position, out + i);
    position = next(position);
  }
  return Scalar(text + i, out + i, size - i, keys, length, position, mode);
}

// The rules in 8-bit lanes, where SSE2 and AVX2 have no unsigned byte
// comparisons: a comparison is made signed by moving the range, or read
// from a saturating subtraction.
//
// Enciphering compares m + k - 64 with 90 as a wide signed number: it is
// larger where the sum m + k, saturated at 255, exceeds 154. Deciphering
// compares m - k + 64 with 65 as an unsigned 16-bit number: that fails only
// where -64 <= m - k <= 0, that is where m <= k and k - m <= 64.
template <typename Ops>
inline typename Ops::V upper(typename Ops::V m) {
  // m - 'a' + 128 below 154 as a signed byte: the codes of a to z.
  const auto lower = Ops::cmpgt(Ops::set1(-102), Ops::add(m, Ops::set1(128 - 'a')));
  return Ops::sub(m, Ops::band(lower, Ops::set1(32)));
}

template <typename Ops>
inline typename Ops::V encipher(typename Ops::V m, typename Ops::V k) {
  m = upper<Ops>(m);
  const auto over = Ops::cmpgt(Ops::bxor(Ops::adds(m, k), Ops::set1(-128)), Ops::set1(154 - 128));
  return Ops::sub(Ops::add(m, k), Ops::add(Ops::band(over, Ops::set1(26)), Ops::set1(64)));
}

template <typename Ops>
inline typename Ops::V decipher(typename Ops::V m, typename Ops::V k) {
  m = upper<Ops>(m);
  const auto apart = Ops::bor(Ops::subs(Ops::subs(k, m), Ops::set1(64)), Ops::subs(m, k));
  const auto near = Ops::cmpeq(apart, Ops::set1(0));
  return Ops::add(Ops::sub(m, k), Ops::add(Ops::band(near, Ops::set1(26)), Ops::set1(64)));
}

// From this size on, results go straight to memory rather than through the
// caches, which they would only crowd out; it saves reading each line of the
// result in before writing it.
inline constexpr std::size_t kStreamFrom = 4u << 20;

// Runs `vectors(text, out, size, position, stream)` on the text, after as
// many codes one at a time as bring a streamed result to a whole vector.
template <std::size_t W, typename Vectors>
inline std::size_t aligned(const unsigned char* text, unsigned char* out, std::size_t size,
                           const unsigned char* keys, std::size_t length, std::size_t position,
                           CipherMode mode, Vectors vectors) {
  if (size < kStreamFrom) return vectors(text, out, size, position, false);
  const std::size_t head = (W - reinterpret_cast<std::uintptr_t>(out) % W) % W;
  position = Scalar(text, out, head, keys, length, position, mode);
  return vectors(text + head, out + head, size - head, position, true);
}

// Runs one of two character rules, `encipher(m, k)` or `decipher(m, k)` on
// vectors that Ops loads and stores, over the whole text: streamed from
// kStreamFrom on, the ends one code at a time.
template <typename Ops, typename Encipher, typename Decipher>
inline std::size_t withRules(const unsigned char* text, unsigned char* out, std::size_t size,
                             const unsigned char* keys, std::size_t length, std::size_t position,
                             CipherMode mode, Encipher encipherRule, Decipher decipherRule) {
  using V = typename Ops::V;
  constexpr std::size_t W = sizeof(V);
  const auto run = [&](auto rule) {
    return aligned<W>(
        text, out, size, keys, length, position, mode,
        [&](const unsigned char* t, unsigned char* o, std::size_t n, std::size_t at, bool stream) {
          const auto each = [&](auto store) {
            return blocks<W>(
                t, o, n, keys, length, at, mode,
                [&](const unsigned char* tv, const unsigned char* kv, unsigned char* ov) {
                  store(ov, rule(Ops::load(tv), Ops::load(kv)));
                });
          };
          if (!stream) return each([](unsigned char* p, V v) { Ops::store(p, v); });
          const std::size_t end = each([](unsigned char* p, V v) { Ops::stream(p, v); });
          Ops::fence();
          return end;
        });
  };
  if (mode == CipherMode::Encipher) return run(encipherRule);
  return run(decipherRule);
}

// The rules above, in 8-bit lanes.
template <typename Ops>
inline std::size_t withOps(const unsigned char* text, unsigned char* out, std::size_t size,
                           const unsigned char* keys, std::size_t length, std::size_t position,
                           CipherMode mode) {
  using V = typename Ops::V;
  return withRules<Ops>(
      text, out, size, keys, length, position, mode, [](V m, V k) { return encipher<Ops>(m, k); },
      [](V m, V k) { return decipher<Ops>(m, k); });
}

}  // namespace
}  // namespace quillmar::kernels
