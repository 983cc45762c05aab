#pragma once

class QWidget;

namespace quillmar::forms {

// What became of the texts when memory ran out.
enum class OutOfMemoryOutcome {
  NothingChanged,  // every text is as it was
  OutputCleared,   // the result did not fit into the output, which is empty now
  ChangeNotShown,  // an edit is made, but the view could not follow it
};

// Says in the window that a text was too large for the memory there is, and
// what became of the texts. Called where a std::bad_alloc is caught.
void ReportOutOfMemory(QWidget* window, OutOfMemoryOutcome outcome);

}  // namespace quillmar::forms
