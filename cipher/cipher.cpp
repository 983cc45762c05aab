#include "cipher.h"

#include <algorithm>
#include <stdexcept>

#include "Kernels.h"
#include "LargeBuffers.h"

namespace quillmar {

std::uint8_t UpperAscii(std::uint8_t c) {
  return (c >= 'a' && c <= 'z') ? static_cast<std::uint8_t>(c - 32) : c;
}

std::uint8_t EncipherChar(std::uint8_t m, std::uint8_t k) {
  // Signed comparison: codes whose sum falls below 64 go negative and wrap.
  const int t = int{m} + int{k} - 64;
  const int code = t <= 90 ? t : t - 26;
  return static_cast<std::uint8_t>(code & 0xFF);
}

std::uint8_t DecipherChar(std::uint8_t m, std::uint8_t k) {
  // Unsigned 16-bit comparison: a negative difference wraps to a large value
  // and so takes the first branch, unlike enciphering.
  const auto u = static_cast<std::uint16_t>(int{m} - int{k} + 64);
  if (u >= 65) return static_cast<std::uint8_t>(u & 0xFF);
  return static_cast<std::uint8_t>((int{m} - int{k} + 90) & 0xFF);
}

KeywordRun::KeywordRun(std::string_view keyword, CipherMode mode)
    : path_(simd::Current()), length_(keyword.size()), mode_(mode) {
  if (keyword.empty()) throw std::invalid_argument("the keyword is empty");
  // Far enough that a vector of keys can be read from any position at once.
  const std::size_t size = keyword.size() + kernels::kWidest;
  keys_.reserve(size);
  keys_ = keyword;
  while (keys_.size() < size) keys_.append(keys_, 0, std::min(keys_.size(), size - keys_.size()));
}

void KeywordRun::Apply(std::string_view text, char* out) {
  position_ = kernels::For(path_)(
      reinterpret_cast<const unsigned char*>(text.data()), reinterpret_cast<unsigned char*>(out),
      text.size(), reinterpret_cast<const unsigned char*>(keys_.data()), length_, position_, mode_);
}

std::string TransformText(std::string_view text, std::string_view keyword, CipherMode mode) {
  if (text.empty()) return {};
  if (keyword.empty()) throw std::invalid_argument("the keyword is empty");
  std::string result;
  // Written once, by the cipher, with no pass to clear it first. (The
  // library's first version of this call may offer more room than asked
  // for, so the size returned is the text's, not the one passed in.)
  result.resize_and_overwrite(text.size(), [&](char* out, std::size_t room) {
    simd::AdviseHugePages(out, room);
    if (keyword.size() >= text.size()) {
      // The keyword never wraps: the cipher reads it as it is.
      kernels::Current()(reinterpret_cast<const unsigned char*>(text.data()),
                         reinterpret_cast<unsigned char*>(out), text.size(),
                         reinterpret_cast<const unsigned char*>(keyword.data()), keyword.size(), 0,
                         mode);
    } else {
      KeywordRun(keyword, mode).Apply(text, out);
    }
    return text.size();
  });
  return result;
}

}  // namespace quillmar
