#pragma once

// The keys a memo takes: one table from the platform's standard keys to
// what each does, and Backspace, which has no standard key of its own.

#include <optional>

#include "Motion.h"

class QKeyEvent;

namespace quillmar::memo {

// Deselect is not among them: Qt's text field takes no such key either.
enum class Command {
  Undo,
  Redo,
  Copy,
  Cut,
  Paste,
  PastePrimary,  // X's PRIMARY selection, where there is one; else as Paste
  SelectAll,
  DeleteToParagraphEnd,  // from the cursor, or from the selection's anchor
  InsertLineBreak
};

struct KeyAction {
  enum class Kind {
    Run,     // runs `command`
    Delete,  // deletes the selection, or from the cursor to where `motion` goes
    Move,    // moves the cursor by `motion`
    Select,  // moves the cursor by `motion`, extending the selection
  };
  Kind kind = Kind::Run;
  Command command = Command::Undo;
  Motion motion = Motion::NextChar;
};

// What a key press does in a memo, if it is one of its keys; typed text is
// not among them.
std::optional<KeyAction> ActionOf(const QKeyEvent& event);

// Whether an action changes the text: a read-only memo runs only the others,
// the motions, selecting, Copy and Select All.
bool Edits(const KeyAction& action);

}  // namespace quillmar::memo
