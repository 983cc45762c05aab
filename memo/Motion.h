#pragma once

// Where the keys move a memo's cursor to.

namespace quillmar::memo {

enum class Motion {
  PreviousChar,
  NextChar,
  PreviousWord,
  NextWord,
  LineStart,
  LineEnd,
  PreviousLine,
  NextLine,
  PreviousPage,
  NextPage,
  TextStart,
  TextEnd
};

// Whether a motion goes up or down the lines, keeping the cursor's x.
constexpr bool IsVertical(Motion motion) {
  return motion == Motion::PreviousLine || motion == Motion::NextLine ||
         motion == Motion::PreviousPage || motion == Motion::NextPage;
}

}  // namespace quillmar::memo
