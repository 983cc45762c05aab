#include "TMemoAccessible.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "SingleByteText.h"
#include "TMemo.h"

namespace quillmar::memo {
namespace {

// How far around an offset words and sentences are looked for, so that a
// line of megabytes costs no more than a page.
constexpr int kSearchReach = 4096;

}  // namespace

TMemoAccessible::TMemoAccessible(TMemo* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

TMemo& TMemoAccessible::memo() const { return *static_cast<TMemo*>(widget()); }

QAccessible::State TMemoAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

void* TMemoAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString TMemoAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return {};  // the text is read through the text interface
  return QAccessibleWidget::text(t);
}

// Selection and cursor ---------------------------------------------------------

void TMemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !memo().hasSelection()) return;
  *startOffset = memo().text_.ShownOffset(memo().selection().start);
  *endOffset = memo().text_.ShownOffset(memo().selection().end);
}

int TMemoAccessible::selectionCount() const { return memo().hasSelection() ? 1 : 0; }

void TMemoAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void TMemoAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) memo().moveCursor({memo().caret_.pos}, false);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): Qt's interface
void TMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  memo().anchor_ = memo().text_.PositionOfShownOffset(startOffset);
  memo().moveCursor({memo().text_.PositionOfShownOffset(endOffset)}, true);
}

int TMemoAccessible::cursorPosition() const { return memo().text_.ShownOffset(memo().caret_.pos); }

void TMemoAccessible::setCursorPosition(int position) {
  memo().moveCursor({memo().text_.PositionOfShownOffset(position)}, false);
}

// Text ---------------------------------------------------------------------------

QString TMemoAccessible::text(int startOffset, int endOffset) const {
  const MemoText& text = memo().text_;
  const std::size_t from = text.PositionOfShownOffset(startOffset);
  const std::size_t to = text.PositionOfShownOffset(std::max(startOffset, endOffset));
  return codepage::fromSingleByte(std::string_view(text.Codes()).substr(from, to - from));
}

int TMemoAccessible::characterCount() const {
  return memo().text_.ShownOffset(memo().text_.Size());
}

QRect TMemoAccessible::characterRect(int offset) const {
  const QRect rect = memo().characterRect(memo().text_.PositionOfShownOffset(offset));
  return QRect(memo().mapToGlobal(rect.topLeft()), rect.size());
}

int TMemoAccessible::offsetAtPoint(const QPoint& point) const {
  return memo().text_.ShownOffset(memo().caretAt(memo().mapFromGlobal(point)).pos);
}

void TMemoAccessible::scrollToSubstring(int startIndex, int) {
  memo().moveCursor({memo().text_.PositionOfShownOffset(startIndex)}, false);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): Qt's interface
QString TMemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = std::max(offset, characterCount());
  return {};
}

std::pair<int, int> TMemoAccessible::unitAt(int offset,
                                            QAccessible::TextBoundaryType type) const {
  const int count = characterCount();
  offset = std::clamp(offset, 0, count);
  const MemoText& text = memo().text_;
  switch (type) {
    case QAccessible::CharBoundary:
      return {offset, std::min(offset + 1, count)};
    case QAccessible::LineBoundary: {
      const Span line = memo().visualLineAt(text.PositionOfShownOffset(offset));
      return {text.ShownOffset(line.start), text.ShownOffset(line.end)};
    }
    case QAccessible::ParagraphBoundary: {
      // A paragraph, to a screen reader, ends after its line break.
      const Span paragraph = text.ParagraphAt(text.PositionOfShownOffset(offset));
      return {text.ShownOffset(paragraph.start),
              text.ShownOffset(text.NextBoundary(paragraph.end))};
    }
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
      const int from = std::max(0, offset - kSearchReach);
      const QString around = this->text(from, std::min(count, offset + kSearchReach));
      QTextBoundaryFinder finder(type == QAccessible::WordBoundary
                                     ? QTextBoundaryFinder::Word
                                     : QTextBoundaryFinder::Sentence,
                                 around);
      finder.setPosition(offset - from);
      const qsizetype start = finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
      finder.setPosition(offset - from);
      qsizetype end = finder.toNextBoundary();
      if (end < 0) end = around.size();
      return {from + static_cast<int>(std::max<qsizetype>(start, 0)), from + static_cast<int>(end)};
    }
    case QAccessible::NoBoundary:
      return {0, count};
  }
  return {offset, offset};
}

QString TMemoAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const {
  std::tie(*startOffset, *endOffset) = unitAt(offset, boundaryType);
  return text(*startOffset, *endOffset);
}

QString TMemoAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
  const int start = unitAt(offset, boundaryType).first;
  if (start <= 0) {
    *startOffset = *endOffset = -1;
    return {};
  }
  return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString TMemoAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  const int end = unitAt(offset, boundaryType).second;
  if (end >= characterCount()) {
    *startOffset = *endOffset = -1;
    return {};
  }
  return textAtOffset(end, boundaryType, startOffset, endOffset);
}

// Changes ------------------------------------------------------------------------

void TMemoAccessible::deleteText(int startOffset, int endOffset) {
  replaceText(startOffset, endOffset, {});
}

void TMemoAccessible::insertText(int offset, const QString& text) {
  replaceText(offset, offset, text);
}

void TMemoAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  const std::size_t from = memo().text_.PositionOfShownOffset(startOffset);
  const std::size_t to = memo().text_.PositionOfShownOffset(std::max(startOffset, endOffset));
  memo().edit(from, to, codepage::toSingleByte(text));
}

}  // namespace quillmar::memo
