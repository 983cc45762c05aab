#include "MemoText.h"

#include <algorithm>
#include <utility>

namespace quillmar::memo {

bool MemoText::IsBoundary(std::size_t pos) const {
  return pos == 0 || pos >= codes_.size() || codes_[pos - 1] != '\r' || codes_[pos] != '\n';
}

std::size_t MemoText::Snap(std::size_t pos) const {
  if (pos > codes_.size()) return codes_.size();
  return IsBoundary(pos) ? pos : pos + 1;
}

std::size_t MemoText::PreviousBoundary(std::size_t pos) const {
  if (pos == 0) return 0;
  return IsBoundary(pos - 1) ? pos - 1 : pos - 2;
}

std::size_t MemoText::NextBoundary(std::size_t pos) const {
  if (pos >= codes_.size()) return codes_.size();
  return IsBoundary(pos + 1) ? pos + 1 : pos + 2;
}

int MemoText::ShownOffset(std::size_t pos) const {
  pos = std::min(pos, codes_.size());
  std::size_t pairs = 0;
  for (std::size_t at = codes_.find("\r\n"); at != std::string::npos && at + 2 <= pos;
       at = codes_.find("\r\n", at + 2)) {
    ++pairs;
  }
  return static_cast<int>(pos - pairs);
}

std::size_t MemoText::PositionOfShownOffset(int offset) const {
  std::size_t left = static_cast<std::size_t>(std::max(offset, 0));
  std::size_t pos = 0;
  for (;;) {
    const std::size_t pair = codes_.find("\r\n", pos);
    const std::size_t run = (pair == std::string::npos ? codes_.size() : pair) - pos;
    if (left <= run) return pos + left;
    if (pair == std::string::npos) return codes_.size();
    left -= run + 1;  // the characters before the pair, and the line break
    pos = pair + 2;
  }
}

MemoText::Step MemoText::apply(const Step& step) {
  Step inverse{step.from, step.removed.size(), codes_.substr(step.from, step.insertedLength)};
  codes_.replace(step.from, step.insertedLength, step.removed);
  return inverse;
}

MemoText::Span MemoText::Edit(std::size_t from, std::size_t to, std::string inserted,
                              bool typing) {
  // Whatever may run out of memory runs before anything changes, so that an
  // edit that fails leaves the text and its history as they were.
  const std::size_t length = inserted.size();
  const bool continues = typing && mergeable_ && from == to && !undo_.empty() &&
                         undo_.back().from + undo_.back().insertedLength == from;
  undo_.reserve(undo_.size() + 1);
  if (from == 0 && to == codes_.size() && !continues) {
    undo_.push_back({0, length, std::exchange(codes_, std::move(inserted))});
  } else {
    std::string removed = continues ? std::string() : codes_.substr(from, to - from);
    codes_.replace(from, to - from, inserted);
    if (continues) {
      undo_.back().insertedLength += length;
    } else {
      undo_.push_back({from, length, std::move(removed)});
    }
  }
  redo_.clear();
  mergeable_ = typing;
  return {from, from + length};
}

MemoText::Span MemoText::takeBack(std::vector<Step>& steps, std::vector<Step>& inverses) {
  if (steps.empty()) return {};
  // Whatever may run out of memory runs before the step leaves its list.
  inverses.reserve(inverses.size() + 1);
  Step inverse = apply(steps.back());
  steps.pop_back();
  inverses.push_back(std::move(inverse));
  mergeable_ = false;
  return {inverses.back().from, inverses.back().from + inverses.back().insertedLength};
}

MemoText::Span MemoText::Undo() { return takeBack(undo_, redo_); }

MemoText::Span MemoText::Redo() { return takeBack(redo_, undo_); }

MemoText::Span MemoText::UndoTakes() const {
  if (undo_.empty()) return {};
  return {undo_.back().from, undo_.back().from + undo_.back().insertedLength};
}

MemoText::Span MemoText::RedoTakes() const {
  if (redo_.empty()) return {};
  return {redo_.back().from, redo_.back().from + redo_.back().insertedLength};
}

void MemoText::Assign(std::string codes) {
  codes_ = std::move(codes);
  forgetHistory();
}

void MemoText::Append(std::initializer_list<std::string_view> pieces) {
  std::size_t size = codes_.size();
  for (const std::string_view piece : pieces) size += piece.size();
  codes_.reserve(size);  // one allocation of the final size, even for megabytes
  for (const std::string_view piece : pieces) codes_ += piece;
  forgetHistory();
}

void MemoText::forgetHistory() {
  undo_.clear();
  redo_.clear();
  mergeable_ = false;
}

}  // namespace quillmar::memo
