#pragma once

#include <QKeyEvent>

namespace quillmar::memo {

// Whether a key types its text, as a text field would insert it: whatever it
// carries, printable or not (a soft hyphen, a joiner, an emoji), but for
// control codes. Ctrl chords are commands (Ctrl+C, Ctrl+V, ...), the
// editing and dialog keys carry control codes or no text (Backspace,
// Delete, Enter, Escape, Tab), and mnemonics (Alt+K) never get this far.
inline bool IsTypedText(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  const QString text = event.text();
  if (text.isEmpty()) return false;
  const char16_t first = text.front().unicode();
  return first >= 0x20 && first != 0x7F && !(first >= 0x80 && first < 0xA0);
}

}  // namespace quillmar::memo
