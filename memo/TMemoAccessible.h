#pragma once

// What a screen reader sees of a memo: an editable text of several lines,
// named after its group, whose text, cursor and selection it can read and
// change. Offsets count the characters the memo shows, a line break as one.

#include <QAccessibleWidget>

#include "Span.h"

namespace quillmar::memo {

class MemoText;
class TMemo;

class TMemoAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
 public:
  explicit TMemoAccessible(TMemo* memo);

  QAccessible::Role role() const override { return QAccessible::EditableText; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): Qt's interface
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(QAccessible::Text t) const override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): Qt's interface
  QString attributes(int offset, int* startOffset, int* endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  TMemo& memo() const;
  const MemoText& content() const;
  // The codes between two offsets; an end before the start takes none.
  Span spanOf(int startOffset, int endOffset) const;
  // The unit of text of the given kind that holds `offset`, as offsets.
  std::pair<int, int> unitAt(int offset, QAccessible::TextBoundaryType type) const;
};

}  // namespace quillmar::memo
