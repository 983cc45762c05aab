#pragma once

// A memo that shows a text to read, scroll, select and copy, but takes no
// change from the keyboard, an input method, the menu or a drop; Escape
// closes its dialog, as anywhere else in it.

namespace quillmar::memo {
class TMemo;
}

namespace quillmar {

void MakeReadOnly(memo::TMemo& memo);

}  // namespace quillmar
