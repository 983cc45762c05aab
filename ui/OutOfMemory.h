#pragma once

class QWidget;

namespace quillmar::ui {

// What became of the texts when memory ran out.
enum class OutOfMemoryOutcome {
  NothingChanged,  // every text is as it was
  OutputCleared,   // the result did not fit into the output, which is empty now
  ChangeNotShown,  // an edit is made, but the view could not follow it
  Aborted,         // some other step stopped where it was
};

// Says in the window that a text was too large for the memory there is, and
// what became of the texts, once the event that failed is over (it may have
// been a paint, or a click on a menu entry); failures meanwhile add no
// second report. Called where a std::bad_alloc is caught.
void ReportOutOfMemory(QWidget* window, OutOfMemoryOutcome outcome);

}  // namespace quillmar::ui
