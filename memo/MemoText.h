#pragma once

// The single-byte text a memo holds, and the user's undo history of it.
//
// A CR LF pair is a line break; every other code, a lone CR or LF included,
// is one character. Positions between the two codes of a pair are not
// positions a cursor can take.
//
// Changes the user makes are undo steps, grouped as Qt's text field groups
// them (see Grouping). Changes the program makes replace the text outright and forget the
// history, so that undo never brings back a text the user did not write.
//
// Words are found as Qt's text fields find them: runs of white space, runs
// of the punctuation marks that part words (. , ; - / ( ) and the like, but
// not the underscore), and runs of all other characters; a line break ends
// each. A paragraph is the text between two line breaks.

#include <cstddef>
#include <future>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Span.h"

namespace quillmar::memo {

// Codes that several owners keep without copying them: a memo's text, the
// window's last input and result, the clipboard's. What an owner holds never
// changes under it.
using SharedCodes = std::shared_ptr<const std::string>;

class MemoText {
 public:
  const std::string& Codes() const { return *codes_; }
  std::size_t Size() const { return codes_->size(); }
  // The codes as they are now, to keep: the text copies them before it next
  // changes them while someone keeps them.
  SharedCodes Share() const { return codes_; }

  // Whether a cursor can stand at `pos`: not between CR and LF of a pair.
  bool IsBoundary(std::size_t pos) const;
  // `pos` if it is a boundary, otherwise the boundary after the pair.
  std::size_t Snap(std::size_t pos) const;
  // The boundary before or after `pos`, stepping over a pair as one.
  std::size_t PreviousBoundary(std::size_t pos) const;
  std::size_t NextBoundary(std::size_t pos) const;

  // Where a word step from `pos` goes: forward over the word that starts
  // there and the spaces after it, backward over spaces and the word before
  // them; a line break is a step of its own.
  std::size_t PreviousWordStep(std::size_t pos) const;
  std::size_t NextWordStep(std::size_t pos) const;
  // Whether the character at `pos` is white space.
  bool IsWhiteSpace(std::size_t pos) const;
  // The word the character at `pos` belongs to; empty at a line break or
  // at the end of the text.
  Span WordAt(std::size_t pos) const;
  // The paragraph that holds `pos`, without its line break, looked for no
  // further than `reach` codes either way.
  Span ParagraphAt(std::size_t pos, std::size_t reach = static_cast<std::size_t>(-1)) const;

  // Between positions and the offsets of the characters the memo shows, where
  // a line break counts as one.
  int ShownOffset(std::size_t pos) const;
  std::size_t PositionOfShownOffset(int offset) const;

  // How an edit joins the undo step before it.
  enum class Grouping {
    // Typed text: it continues the step before when that step's last
    // insertion ends where it goes and nothing was inserted since, be that
    // step typing, a paste or a typed replacement. Replacing a selection, it
    // starts a step of its own.
    Typed,
    // One character deleted by Backspace or Delete: it continues a run of
    // such deletions right beside it. A line break is a step of its own, and
    // so is a run of Backspace from text just typed into the text before it.
    Erased,
    // Anything else (a paste, Enter, a cut, a word deleted): a step of its
    // own, though typing right after it may continue it.
    Alone,
    // A step of its own that nothing continues: an input method's commit of
    // several lines, as Qt's text field keeps it.
    Closed,
  };

  // The user replaces [from, to) by `inserted`. Returns where the inserted
  // codes stand. Replacing the whole text takes `inserted` over instead of
  // copying it, and the undo step keeps the text it replaced as it was.
  // Where memory runs out, throws std::bad_alloc and changes nothing.
  Span Edit(std::size_t from, std::size_t to, std::string inserted,
            Grouping grouping = Grouping::Alone);
  // The user replaces the whole text by codes others keep too (a paste of
  // what a memo copied): shared, not copied, until the user changes them.
  Span ReplaceAll(SharedCodes codes);

  // Text dragged and dropped, replacing [from, to) by `inserted` as Edit
  // does; as in Qt's text field, typing right after it continues its step
  // at `typedAt`, where the cursor then stands, and undoing it puts the
  // cursor back at `droppedAt`, where the text was dropped.
  Span Drop(std::size_t from, std::size_t to, std::string inserted, std::size_t typedAt,
            std::size_t droppedAt);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // Each returns the codes the step put back; where memory runs out, each
  // throws std::bad_alloc and changes nothing.
  Span Undo();
  Span Redo();
  // Where the next undo puts the cursor, where not after the codes it puts back.
  std::optional<std::size_t> UndoCursor() const;
  // The codes the next undo or redo takes out.
  Span UndoTakes() const;
  Span RedoTakes() const;

  // The room codes of `size` are best made with: the user's insertions
  // then only move the codes after them, where they would copy the whole
  // text. (Room that is never written takes no memory.)
  static std::size_t WithRoom(std::size_t size) { return size + size / 16 + 4096; }
  // An empty string with that room for codes of `size`.
  static std::string Roomy(std::size_t size);

  // Where others keep the codes too (the run's input, the clipboard), the
  // next change makes codes of its own: this makes them beforehand, on a
  // thread of their own, so that the change does not wait for a copy of a
  // long text. Called where a change is likely: the memo took the focus.
  void PrepareOwnCodes();

  // The program's own changes: not undo steps.
  void Assign(std::string codes);
  void Append(std::initializer_list<std::string_view> pieces);

 private:
  // What a step did last, which decides what may join it.
  enum class Last { Inserted, Removed, LineBreak };
  struct Step {
    std::size_t from = 0;
    std::size_t insertedLength = 0;
    std::string removed;
    // The whole text the step replaced, where it replaced the whole text:
    // undoing it puts the codes back as they were, copying nothing.
    std::shared_ptr<std::string> removedWhole = nullptr;
    Last last = Last::Inserted;
    bool single = false;        // one deletion of a run, not a step of its own
    std::size_t insertion = 0;  // which insertion the step made last
    // How far back a run of Backspace may go on: it began in the text just
    // typed, which Qt's text field takes back apart from the text before it.
    std::size_t erasesFrom = 0;
    // Where typing continues the step, if not at the end of its insertion,
    // and where undoing it puts the cursor, if not after what it puts back.
    std::optional<std::size_t> typedAt = std::nullopt;
    std::optional<std::size_t> undoneAt = std::nullopt;
  };
  // Whether an edit joins the newest step, and how.
  bool continuesTyping(std::size_t from, std::size_t to, Grouping grouping) const;
  bool continuesErasing(std::size_t from, std::size_t to, Grouping grouping) const;
  // Where a run of Backspace that starts by erasing [from, to) has to stop.
  std::size_t erasingBound(std::size_t from, std::size_t to) const;

  // Edit, where `whole`, if given, replaces the whole text in place of `inserted`.
  Span edit(std::size_t from, std::size_t to, std::string inserted,
            std::shared_ptr<std::string> whole, Grouping grouping);
  // Applies a step and returns the one that takes it back; where memory
  // runs out, changes nothing.
  Step apply(const Step& step);
  static std::string_view removedBy(const Step& step);
  // Replaces [from, to) by `inserted`: in place where the codes are the
  // text's alone and there is room, else into new codes with room to spare.
  void replace(std::size_t from, std::size_t to, std::string_view inserted);
  // Applies the newest of `steps` and moves it, as its inverse, to `inverses`.
  Span takeBack(std::vector<Step>& steps, std::vector<Step>& inverses);
  void forgetHistory();
  // Replaces the codes, dropping what was made for the ones before.
  void setCodes(std::shared_ptr<std::string> codes);

  std::shared_ptr<std::string> codes_ = std::make_shared<std::string>();
  // A copy of codes_ with room, being made while others keep codes_.
  std::future<std::shared_ptr<std::string>> ownCodes_;
  std::vector<Step> undo_;
  std::vector<Step> redo_;
  // How many insertions the user has made: typing continues only the newest.
  std::size_t insertions_ = 0;
};

}  // namespace quillmar::memo
