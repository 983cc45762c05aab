#pragma once

#include <QKeyEvent>

namespace quillmar::memo {

// Whether a key types its text, by the rule of Qt's own text fields: a
// formatting character (a joiner, a soft hyphen) always does; with Ctrl or
// Ctrl+Shift held alone the key is a command (Ctrl+C, Ctrl+V, ...); else any
// printable character does, whatever else is held: AltGr arrives as Ctrl+Alt
// on some keyboards and remote desktops. Control codes never do (Backspace,
// Delete, Enter, Escape, Tab carry them or nothing).
inline bool IsTypedText(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  if (first.category() == QChar::Other_Format) return true;
  const Qt::KeyboardModifiers held = event.modifiers();
  if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier))
    return false;
  return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
         (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

}  // namespace quillmar::memo
