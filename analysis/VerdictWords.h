#pragma once

// The verdict in words: the one wording of each reason, in English, as the
// message catalogue (po/) translates it. The filter and the analysis window
// each supply the catalogue and their own way with numbers, and add what
// their own reader can do about it.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "LanguageModel.h"
#include "Verdict.h"

namespace quillmar::analysis {

class Words {
 public:
  virtual ~Words() = default;
  // `message` in the reader's language.
  virtual std::string Translated(const char* message) const = 0;
  // "1 character", "5 characters", in the reader's language.
  virtual std::string Characters(std::size_t n) const = 0;
  // A share as a percentage, "73.2 %".
  virtual std::string Percent(double share) const = 0;
};

// `text` with each "%s" replaced by the next of `values`.
std::string Formatted(std::string_view text, std::initializer_list<std::string_view> values);

// Why `verdict` is not sure, in words; empty where it is.
std::string Reason(const Verdict& verdict, Language language, const Words& words);

}  // namespace quillmar::analysis
