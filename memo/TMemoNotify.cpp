// What the memo tells screen readers of its changes, its cursor and its
// selection, as Qt's text field tells them.

#include <QAccessible>
#include <string_view>

#include "SingleByteText.h"
#include "TMemo.h"

namespace quillmar::memo {

QString TMemo::shownToScreenReader(Span span) const {
  if (!QAccessible::isActive()) return {};
  return codepage::fromSingleByte(
      std::string_view(text_.Codes()).substr(span.start, span.Length()));
}

void TMemo::tellChange(std::size_t from, const QString& removed, std::size_t insertedLength,
                       CaretNews caretNews) {
  if (!QAccessible::isActive()) {
    tellCursor(caretNews);
    return;
  }
  // One event for the change, as Qt's text field sends it: a replacement as
  // an update, else an insertion or a removal.
  const int offset = text_.ShownOffset(from);
  const QString inserted = shownToScreenReader({from, from + insertedLength});
  if (!removed.isEmpty() && !inserted.isEmpty()) {
    QAccessibleTextUpdateEvent event(this, offset, removed, inserted);
    QAccessible::updateAccessibility(&event);
  } else if (!removed.isEmpty()) {
    QAccessibleTextRemoveEvent event(this, offset, removed);
    QAccessible::updateAccessibility(&event);
  } else if (!inserted.isEmpty()) {
    QAccessibleTextInsertEvent event(this, offset, inserted);
    QAccessible::updateAccessibility(&event);
  }
  tellCursor(caretNews);
}

void TMemo::tellCursor(CaretNews caretNews) {
  // As Qt's text field tells them: the cursor where it moved, the selection
  // where it changed and was or is one (its end told as an empty one at the
  // cursor); the selection first where the two are set together.
  const bool moved = caret_.pos != toldCursor_;
  const bool hadSelection = toldCursor_ != toldAnchor_;
  const bool selectionChanged =
      (moved || anchor_ != toldAnchor_) && (hasSelection() || hadSelection);
  toldCursor_ = caret_.pos;
  toldAnchor_ = anchor_;
  if (!QAccessible::isActive()) return;
  const bool tellsCaret =
      caretNews == CaretNews::Always ||
      ((caretNews == CaretNews::IfMoved || caretNews == CaretNews::AfterSelection) && moved);
  const auto tellSelection = [&] {
    if (!selectionChanged) return;
    const Span selected = Selection();
    QAccessibleTextSelectionEvent event(this, text_.ShownOffset(selected.start),
                                        text_.ShownOffset(selected.end));
    QAccessible::updateAccessibility(&event);
  };
  if (caretNews == CaretNews::AfterSelection) tellSelection();
  if (tellsCaret) {
    QAccessibleTextCursorEvent cursor(this, text_.ShownOffset(caret_.pos));
    QAccessible::updateAccessibility(&cursor);
  }
  if (caretNews != CaretNews::AfterSelection) tellSelection();
}

void TMemo::tellReadOnly() {
  QAccessible::State changed;
  changed.editable = true;
  changed.readOnly = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace quillmar::memo
