#include "MemoText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

#include "LargeBuffers.h"

namespace quillmar::memo {
namespace {

enum class CharClass { Space, Word, Separator };

// The classes of Qt's text fields: white space; the punctuation marks that
// part words; and everything else, so that "foo_bar", "§12" and "a€b" are
// one word each. A stand-in counts as the code it stands for: a tab or a
// no-break space is white space.
CharClass classOf(char code) {
  static const std::array<CharClass, 256> classes = [] {
    // The codes whose Windows-1252 characters Unicode calls white space.
    static constexpr std::string_view kSpaces = " \t\n\v\f\r\xA0";
    static constexpr std::string_view kSeparators = ".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    std::array<CharClass, 256> table{};
    table.fill(CharClass::Word);
    for (const char c : kSpaces) table[static_cast<unsigned char>(c)] = CharClass::Space;
    for (const char c : kSeparators) table[static_cast<unsigned char>(c)] = CharClass::Separator;
    return table;
  }();
  return classes[static_cast<unsigned char>(code)];
}

bool pairAt(const std::string& codes, std::size_t pos) {
  return pos + 1 < codes.size() && codes[pos] == '\r' && codes[pos + 1] == '\n';
}

bool pairEndsAt(const std::string& codes, std::size_t pos) {
  return pos >= 2 && codes[pos - 2] == '\r' && codes[pos - 1] == '\n';
}

}  // namespace

bool MemoText::IsBoundary(std::size_t pos) const {
  return pos == 0 || pos >= Codes().size() || Codes()[pos - 1] != '\r' || Codes()[pos] != '\n';
}

std::size_t MemoText::Snap(std::size_t pos) const {
  if (pos > Codes().size()) return Codes().size();
  return IsBoundary(pos) ? pos : pos + 1;
}

std::size_t MemoText::PreviousBoundary(std::size_t pos) const {
  if (pos == 0) return 0;
  return IsBoundary(pos - 1) ? pos - 1 : pos - 2;
}

std::size_t MemoText::NextBoundary(std::size_t pos) const {
  if (pos >= Codes().size()) return Codes().size();
  return IsBoundary(pos + 1) ? pos + 1 : pos + 2;
}

std::size_t MemoText::NextWordStep(std::size_t pos) const {
  const std::string& codes = Codes();
  if (pos >= codes.size()) return codes.size();
  if (pairAt(codes, pos)) return pos + 2;
  const CharClass start = classOf(codes[pos]);
  while (pos < codes.size() && !pairAt(codes, pos) && classOf(codes[pos]) == start) ++pos;
  while (pos < codes.size() && !pairAt(codes, pos) && classOf(codes[pos]) == CharClass::Space)
    ++pos;
  return pos;
}

std::size_t MemoText::PreviousWordStep(std::size_t pos) const {
  const std::string& codes = Codes();
  pos = std::min(pos, codes.size());
  if (pos == 0) return 0;
  if (pairEndsAt(codes, pos)) return pos - 2;
  while (pos > 0 && !pairEndsAt(codes, pos) && classOf(codes[pos - 1]) == CharClass::Space) --pos;
  if (pos == 0 || pairEndsAt(codes, pos)) return pos;
  const CharClass end = classOf(codes[pos - 1]);
  while (pos > 0 && !pairEndsAt(codes, pos) && classOf(codes[pos - 1]) == end) --pos;
  return pos;
}

bool MemoText::IsWhiteSpace(std::size_t pos) const {
  // The codes of a line break are not characters of their own.
  return pos < Codes().size() && !pairAt(Codes(), pos) && !pairEndsAt(Codes(), pos + 1) &&
         classOf(Codes()[pos]) == CharClass::Space;
}

Span MemoText::WordAt(std::size_t pos) const {
  const std::string& codes = Codes();
  if (pos >= codes.size() || pairAt(codes, pos)) return {pos, pos};
  const CharClass kind = classOf(codes[pos]);
  std::size_t start = pos;
  while (start > 0 && !pairEndsAt(codes, start) && classOf(codes[start - 1]) == kind) --start;
  std::size_t end = pos;
  while (end < codes.size() && !pairAt(codes, end) && classOf(codes[end]) == kind) ++end;
  return {start, end};
}

Span MemoText::ParagraphAt(std::size_t pos, std::size_t reach) const {
  const std::string_view codes = Codes();
  pos = Snap(pos);
  Span around{pos > reach ? Snap(pos - reach) : 0,
              reach >= codes.size() - pos ? codes.size() : Snap(pos + reach)};
  const std::size_t before = codes.substr(around.start, pos - around.start).rfind("\r\n");
  if (before != std::string_view::npos) around.start += before + 2;
  const std::size_t after = codes.substr(pos, around.end - pos).find("\r\n");
  if (after != std::string_view::npos) around.end = pos + after;
  return around;
}

int MemoText::ShownOffset(std::size_t pos) const {
  pos = std::min(pos, Codes().size());
  std::size_t pairs = 0;
  for (std::size_t at = Codes().find("\r\n"); at != std::string::npos && at + 2 <= pos;
       at = Codes().find("\r\n", at + 2)) {
    ++pairs;
  }
  return static_cast<int>(pos - pairs);
}

std::size_t MemoText::PositionOfShownOffset(int offset) const {
  std::size_t left = static_cast<std::size_t>(std::max(offset, 0));
  std::size_t pos = 0;
  for (;;) {
    const std::size_t pair = Codes().find("\r\n", pos);
    const std::size_t run = (pair == std::string::npos ? Codes().size() : pair) - pos;
    if (left <= run) return pos + left;
    if (pair == std::string::npos) return Codes().size();
    left -= run + 1;  // the characters before the pair, and the line break
    pos = pair + 2;
  }
}

std::string_view MemoText::removedBy(const Step& step) {
  return step.removedWhole ? std::string_view(*step.removedWhole) : step.removed;
}

std::string MemoText::Roomy(std::size_t size) {
  std::string codes;
  codes.reserve(WithRoom(size));
  simd::AdviseHugePages(codes.data(), codes.capacity());
  return codes;
}

void MemoText::replace(std::size_t from, std::size_t to, std::string_view inserted) {
  std::string& codes = *codes_;
  const std::size_t size = codes.size() - (to - from) + inserted.size();
  if (codes_.use_count() == 1 && size <= codes.capacity()) {
    codes.replace(from, to - from, inserted);
    // A copy made while others kept the codes is one of the text before.
    ownCodes_ = {};
    return;
  }
  if (ownCodes_.valid()) {
    std::shared_ptr<std::string> own = ownCodes_.get();
    if (size <= own->capacity()) {
      own->replace(from, to - from, inserted);
      codes_ = std::move(own);
      return;
    }
  }
  auto next = std::make_shared<std::string>(Roomy(size));
  next->append(codes, 0, from).append(inserted).append(codes, to);
  codes_ = std::move(next);
}

void MemoText::PrepareOwnCodes() {
  // A short text is copied at once when changed.
  constexpr std::size_t kLong = std::size_t{1} << 20;
  if (codes_.use_count() == 1 || Size() < kLong || ownCodes_.valid()) return;
  // The codes are not changed while the thread reads them: they are shared.
  const auto copy = [shared = SharedCodes(codes_)]() mutable {
    auto own = std::make_shared<std::string>(Roomy(shared->size()));
    own->append(*shared);
    // Let go at once: the task itself lives on until its copy is taken.
    shared.reset();
    return own;
  };
  try {
    ownCodes_ = std::async(std::launch::async, copy);
  } catch (const std::exception&) {
    // No thread to be had (or no memory for one): the change copies, as ever.
  }
}

void MemoText::setCodes(std::shared_ptr<std::string> codes) {
  codes_ = std::move(codes);
  // Made for codes no longer shown: a copy the size of the text not kept for nothing.
  ownCodes_ = {};
}

MemoText::Step MemoText::apply(const Step& step) {
  if (step.from == 0 && step.insertedLength == Size()) {
    // The step replaces the whole text: the codes change places, uncopied.
    Step inverse{0, removedBy(step).size(), {}, codes_};
    setCodes(step.removedWhole ? step.removedWhole : std::make_shared<std::string>(step.removed));
    return inverse;
  }
  Step inverse{step.from, removedBy(step).size(), Codes().substr(step.from, step.insertedLength)};
  replace(step.from, step.from + step.insertedLength, removedBy(step));
  return inverse;
}

bool MemoText::continuesTyping(std::size_t from, std::size_t to, Grouping grouping) const {
  if (grouping != Grouping::Typed || from != to || undo_.empty()) return false;
  const Step& newest = undo_.back();
  return newest.last == Last::Inserted && newest.insertion == insertions_ &&
         newest.typedAt.value_or(newest.from + newest.insertedLength) == from;
}

bool MemoText::continuesErasing(std::size_t from, std::size_t to, Grouping grouping) const {
  if (grouping != Grouping::Erased || undo_.empty()) return false;
  const Step& newest = undo_.back();
  // Backspace takes the character before the run, Delete the one after it.
  return newest.single && newest.last == Last::Removed &&
         ((to == newest.from && from >= newest.erasesFrom) || from == newest.from) &&
         Codes().compare(from, to - from, "\r\n") != 0;
}

std::size_t MemoText::erasingBound(std::size_t from, std::size_t to) const {
  if (undo_.empty()) return 0;
  const Step& newest = undo_.back();
  const bool inTyped = newest.last == Last::Inserted && newest.insertion == insertions_ &&
                       from >= newest.from && to == newest.from + newest.insertedLength;
  return inTyped ? newest.from : 0;
}

Span MemoText::Edit(std::size_t from, std::size_t to, std::string inserted, Grouping grouping) {
  return edit(from, to, std::move(inserted), nullptr, grouping);
}

Span MemoText::ReplaceAll(SharedCodes codes) {
  // Never changed while others keep them: replace() copies shared codes.
  return edit(0, Size(), {}, std::const_pointer_cast<std::string>(std::move(codes)),
              Grouping::Alone);
}

Span MemoText::edit(std::size_t from, std::size_t to, std::string inserted,
                    std::shared_ptr<std::string> whole, Grouping grouping) {
  // Whatever may run out of memory runs before anything changes, so that an
  // edit that fails leaves the text and its history as they were.
  const std::string_view insertedCodes = whole ? std::string_view(*whole) : inserted;
  const std::size_t length = insertedCodes.size();
  // Qt's text field keeps a line break apart from the characters around it.
  const bool endsWithBreak = length >= 2 && insertedCodes.substr(length - 2) == "\r\n";
  const bool typing = continuesTyping(from, to, grouping);
  const bool erasing = continuesErasing(from, to, grouping);
  const std::size_t erasesFrom = erasingBound(from, to);
  undo_.reserve(undo_.size() + 1);
  if (typing) {
    replace(from, from, inserted);
    undo_.back().insertedLength += length;
    if (undo_.back().typedAt) *undo_.back().typedAt += length;
  } else if (erasing) {
    Step& newest = undo_.back();
    std::string removed = Codes().substr(from, to - from);
    if (to == newest.from) {
      newest.removed.insert(0, removed);
      newest.from = from;
    } else {
      newest.removed += removed;
    }
    replace(from, to, {});
  } else if (from == 0 && to == Size()) {
    auto next = whole ? std::move(whole) : std::make_shared<std::string>(std::move(inserted));
    undo_.push_back({0, length, {}, codes_});
    setCodes(std::move(next));
  } else {
    std::string removed = Codes().substr(from, to - from);
    replace(from, to, inserted);
    undo_.push_back({from, length, std::move(removed)});
  }
  Step& newest = undo_.back();
  if (!typing && !erasing) {
    const bool lineBreak =
        grouping == Grouping::Closed || (length > 0 ? endsWithBreak : removedBy(newest) == "\r\n");
    newest.last = lineBreak ? Last::LineBreak : length > 0 ? Last::Inserted : Last::Removed;
    newest.single = grouping == Grouping::Erased && newest.last == Last::Removed;
    newest.erasesFrom = erasesFrom;
  }
  if (length > 0) newest.insertion = ++insertions_;
  redo_.clear();
  return {from, from + length};
}

// Positions all, in the order of the declaration, which names each.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
Span MemoText::Drop(std::size_t from, std::size_t to, std::string inserted, std::size_t typedAt,
                    std::size_t droppedAt) {
  const Span span = Edit(from, to, std::move(inserted));
  Step& newest = undo_.back();
  newest.typedAt = typedAt;
  newest.undoneAt = droppedAt;
  // Whether typing may join the step depends on the dropped text before the
  // cursor, not on the text the move shifted past it.
  newest.last =
      pairEndsAt(Codes(), typedAt) && typedAt >= from + 2 ? Last::LineBreak : Last::Inserted;
  return span;
}

Span MemoText::takeBack(std::vector<Step>& steps, std::vector<Step>& inverses) {
  if (steps.empty()) return {};
  // Whatever may run out of memory runs before the step leaves its list.
  inverses.reserve(inverses.size() + 1);
  Step inverse = apply(steps.back());
  steps.pop_back();
  inverses.push_back(std::move(inverse));
  return {inverses.back().from, inverses.back().from + inverses.back().insertedLength};
}

Span MemoText::Undo() { return takeBack(undo_, redo_); }

Span MemoText::Redo() { return takeBack(redo_, undo_); }

std::optional<std::size_t> MemoText::UndoCursor() const {
  if (undo_.empty()) return std::nullopt;
  return undo_.back().undoneAt;
}

Span MemoText::UndoTakes() const {
  if (undo_.empty()) return {};
  return {undo_.back().from, undo_.back().from + undo_.back().insertedLength};
}

Span MemoText::RedoTakes() const {
  if (redo_.empty()) return {};
  return {redo_.back().from, redo_.back().from + redo_.back().insertedLength};
}

void MemoText::Assign(std::string codes) {
  setCodes(std::make_shared<std::string>(std::move(codes)));
  forgetHistory();
}

void MemoText::Append(std::initializer_list<std::string_view> pieces) {
  std::size_t size = Size();
  for (const std::string_view piece : pieces) size += piece.size();
  // One allocation of the final size, even for megabytes; new codes where
  // someone keeps the old.
  if (codes_.use_count() > 1) {
    auto next = std::make_shared<std::string>();
    next->reserve(size);
    simd::AdviseHugePages(next->data(), next->capacity());
    next->append(Codes());
    setCodes(std::move(next));
  }
  ownCodes_ = {};
  codes_->reserve(size);
  for (const std::string_view piece : pieces) *codes_ += piece;
  forgetHistory();
}

void MemoText::forgetHistory() {
  undo_.clear();
  redo_.clear();
}

}  // namespace quillmar::memo
