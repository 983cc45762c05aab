#include "MemoKeys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <array>

namespace quillmar::memo {
namespace {

using Key = QKeySequence::StandardKey;
using Kind = KeyAction::Kind;

struct KeyBinding {
  Key key;
  KeyAction action;
};

constexpr KeyBinding run(Key key, Command command) { return {key, {Kind::Run, command, {}}}; }

constexpr KeyBinding del(Key key, Motion motion) { return {key, {Kind::Delete, {}, motion}}; }

constexpr KeyBinding move(Key key, Motion motion) { return {key, {Kind::Move, {}, motion}}; }

constexpr KeyBinding select(Key key, Motion motion) { return {key, {Kind::Select, {}, motion}}; }

// In the order they are tried: a key press that matches several runs the first.
constexpr std::array kBindings = {
    run(Key::Undo, Command::Undo),
    run(Key::Redo, Command::Redo),
    run(Key::Copy, Command::Copy),
    run(Key::Cut, Command::Cut),
    run(Key::Paste, Command::Paste),
    run(Key::SelectAll, Command::SelectAll),
    del(Key::Delete, Motion::NextChar),
    del(Key::DeleteStartOfWord, Motion::PreviousWord),
    del(Key::DeleteEndOfWord, Motion::NextWord),
    run(Key::DeleteEndOfLine, Command::DeleteToParagraphEnd),
    run(Key::InsertParagraphSeparator, Command::InsertLineBreak),
    run(Key::InsertLineSeparator, Command::InsertLineBreak),
    move(Key::MoveToPreviousChar, Motion::PreviousChar),
    select(Key::SelectPreviousChar, Motion::PreviousChar),
    move(Key::MoveToNextChar, Motion::NextChar),
    select(Key::SelectNextChar, Motion::NextChar),
    move(Key::MoveToPreviousWord, Motion::PreviousWord),
    select(Key::SelectPreviousWord, Motion::PreviousWord),
    move(Key::MoveToNextWord, Motion::NextWord),
    select(Key::SelectNextWord, Motion::NextWord),
    move(Key::MoveToStartOfLine, Motion::LineStart),
    select(Key::SelectStartOfLine, Motion::LineStart),
    move(Key::MoveToEndOfLine, Motion::LineEnd),
    select(Key::SelectEndOfLine, Motion::LineEnd),
    move(Key::MoveToPreviousLine, Motion::PreviousLine),
    select(Key::SelectPreviousLine, Motion::PreviousLine),
    move(Key::MoveToNextLine, Motion::NextLine),
    select(Key::SelectNextLine, Motion::NextLine),
    move(Key::MoveToPreviousPage, Motion::PreviousPage),
    select(Key::SelectPreviousPage, Motion::PreviousPage),
    move(Key::MoveToNextPage, Motion::NextPage),
    select(Key::SelectNextPage, Motion::NextPage),
    move(Key::MoveToStartOfDocument, Motion::TextStart),
    select(Key::SelectStartOfDocument, Motion::TextStart),
    move(Key::MoveToEndOfDocument, Motion::TextEnd),
    select(Key::SelectEndOfDocument, Motion::TextEnd),
};

}  // namespace

std::optional<KeyAction> ActionOf(const QKeyEvent& event) {
  // Backspace deletes backward with Shift too, as in Qt's own text fields.
  const auto plain = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (event.key() == Qt::Key_Backspace && plain == Qt::NoModifier) {
    return KeyAction{Kind::Delete, {}, Motion::PreviousChar};
  }
  // X's binding Ctrl+Shift+Insert pastes the PRIMARY selection.
  if (event.key() == Qt::Key_Insert &&
      event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && event.matches(Key::Paste)) {
    return KeyAction{Kind::Run, Command::PastePrimary, {}};
  }
  for (const KeyBinding& binding : kBindings) {
    if (event.matches(binding.key)) return binding.action;
  }
  return std::nullopt;
}

bool Edits(const KeyAction& action) {
  switch (action.kind) {
    case Kind::Delete:
      return true;
    case Kind::Move:
    case Kind::Select:
      return false;
    case Kind::Run:
      return action.command != Command::Copy && action.command != Command::SelectAll;
  }
  return true;
}

}  // namespace quillmar::memo
