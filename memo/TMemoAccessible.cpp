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

TMemoAccessible::TMemoAccessible(TMemo* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText) {}

TMemo& TMemoAccessible::memo() const { return *static_cast<TMemo*>(widget()); }

const MemoText& TMemoAccessible::content() const { return memo().Content(); }

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): offsets as Qt's interface gives them
Span TMemoAccessible::spanOf(int startOffset, int endOffset) const {
  return {content().PositionOfShownOffset(startOffset),
          content().PositionOfShownOffset(std::max(startOffset, endOffset))};
}

QAccessible::State TMemoAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !memo().ReadOnly();
  state.readOnly = memo().ReadOnly();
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
  const Span selected = memo().Selection();
  if (selectionIndex != 0 || selected.Empty()) return;
  *startOffset = content().ShownOffset(selected.start);
  *endOffset = content().ShownOffset(selected.end);
}

int TMemoAccessible::selectionCount() const { return memo().Selection().Empty() ? 0 : 1; }

void TMemoAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void TMemoAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) memo().SetCursorPosition(memo().CursorPosition());
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): Qt's interface
void TMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  memo().SetSelection(content().PositionOfShownOffset(startOffset),
                      {content().PositionOfShownOffset(endOffset)});
}

int TMemoAccessible::cursorPosition() const {
  return content().ShownOffset(memo().CursorPosition());
}

void TMemoAccessible::setCursorPosition(int position) {
  memo().SetCursorPosition(content().PositionOfShownOffset(position));
}

// Text ---------------------------------------------------------------------------

QString TMemoAccessible::text(int startOffset, int endOffset) const {
  const Span span = spanOf(startOffset, endOffset);
  return codepage::fromSingleByte(
      std::string_view(content().Codes()).substr(span.start, span.Length()));
}

int TMemoAccessible::characterCount() const { return content().ShownOffset(content().Size()); }

QRect TMemoAccessible::characterRect(int offset) const {
  const QRect rect = memo().CharacterRect(content().PositionOfShownOffset(offset));
  return QRect(memo().mapToGlobal(rect.topLeft()), rect.size());
}

int TMemoAccessible::offsetAtPoint(const QPoint& point) const {
  return content().ShownOffset(memo().CaretAt(memo().mapFromGlobal(point)).pos);
}

void TMemoAccessible::scrollToSubstring(int startIndex, int) {
  memo().SetCursorPosition(content().PositionOfShownOffset(startIndex));
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): Qt's interface
QString TMemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = std::max(offset, characterCount());
  return {};
}

std::pair<int, int> TMemoAccessible::unitAt(int offset, QAccessible::TextBoundaryType type) const {
  const int count = characterCount();
  offset = std::clamp(offset, 0, count);
  const MemoText& text = content();
  switch (type) {
    case QAccessible::CharBoundary:
      return {offset, std::min(offset + 1, count)};
    case QAccessible::LineBoundary: {
      const Span line = memo().VisualLineAt(text.PositionOfShownOffset(offset));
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
      QTextBoundaryFinder finder(type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                   : QTextBoundaryFinder::Sentence,
                                 around);
      finder.setPosition(offset - from);
      const qsizetype start =
          finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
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
  memo().Replace(spanOf(startOffset, endOffset), codepage::toSingleByte(text));
}

}  // namespace quillmar::memo
