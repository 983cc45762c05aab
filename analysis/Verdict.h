#pragma once

// Whether the analysis is sure of the keyword it found and, where it is not,
// why: decided here once, for the filter's exit status and message and the
// analysis window's words alike.

#include <cstddef>

#include "Analysis.h"

namespace quillmar::analysis {

enum class Doubt {
  None,              // sure
  TooShort,          // fewer codes than breaking the text needs
  RepeatsItself,     // long enough, but so repetitive that few codes tell anything new
  NotTheLanguage,    // reads as the language's prose under no keyword tried
  NothingStandsOut,  // reads as prose and is long enough, yet no keyword is far enough ahead
};

struct Verdict {
  Doubt doubt = Doubt::TooShort;
  bool Sure() const { return doubt == Doubt::None; }
  // Whether the text might read as prose in the other language, or under
  // keyword characters not tried: a front end may offer them.
  bool AnotherLanguageMayRead() const {
    return doubt == Doubt::NotTheLanguage || doubt == Doubt::NothingStandsOut;
  }
  std::size_t codes = 0;         // the text's codes
  std::size_t codesNeeded = 0;   // what breaking it needs, at the likeliest length
  std::size_t length = 0;        // the likeliest length; 0 where none was weighed
  std::size_t longestTried = 0;  // the longest keyword tried
  std::size_t period = 0;        // the distance the text repeats itself at most
  std::size_t freshCodes = 0;    // its codes that tell anything new of the keyword
  double share = 0;              // the likeliest length's share
};

// The verdict on `analysis` of a text of `codes` codes.
Verdict Judge(const Analysis& analysis, std::size_t codes);

}  // namespace quillmar::analysis
