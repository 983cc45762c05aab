// The memo's mouse: clicks, selecting by dragging, by words and by
// paragraphs, scrolling while the pointer is held outside, the middle
// button, and dragging the selection and dropping text.

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <algorithm>
#include <new>

#include "LinePositions.h"
#include "MemoRenderer.h"
#include "OutOfMemory.h"
#include "SelectionUnits.h"
#include "SingleByteMimeData.h"
#include "SingleByteText.h"
#include "TMemo.h"

namespace quillmar::memo {

void TMemo::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  // A click on the preedit is the input method's, on release; a click
  // elsewhere ends what it composes before it finds its place.
  if (preeditOffsetAt(point)) return;
  if (event->button() == Qt::LeftButton) commitPreedit();
  const Caret caret = CaretAt(point);
  if (event->button() == Qt::MiddleButton) {
    if (readOnly_) {
      event->ignore();  // it pastes nothing
      return;
    }
    if (!QGuiApplication::clipboard()->supportsSelection()) return;
    moveCursor(caret, false);
    pasteFrom(QClipboard::Selection);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  pressPoint_ = point;
  mightStartDrag_ = false;
  if (tripleClickTimer_.isActive() &&
      (point - tripleClickPoint_).manhattanLength() < QApplication::startDragDistance()) {
    // A third click takes the whole paragraph, its line break included.
    tripleClickTimer_.stop();
    clickedWord_ = {};
    clickedParagraph_ = ParagraphWithBreak(text_, caret_.pos);
    selectByPointer(clickedParagraph_.start, {clickedParagraph_.end});
    dragging_ = true;
    return;
  }
  if (event->modifiers() == Qt::ShiftModifier) {
    dragging_ = true;
    extendByPointer(caret, point.x());
    return;
  }
  const Span selection = Selection();
  if (!selection.Empty() && caret.pos >= selection.start && caret.pos <= selection.end &&
      overText(point)) {
    mightStartDrag_ = true;  // a drag of the selection, or a click
    return;
  }
  clickedWord_ = clickedParagraph_ = {};
  dragging_ = true;
  moveCursor(caret, false);
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  commitPreedit();
  mightStartDrag_ = false;
  const QPoint point = event->position().toPoint();
  const Caret caret = CaretAt(point);
  const Span line = VisualLineAt(caret.pos);
  clickedParagraph_ = {};
  clickedWord_ =
      line.Empty() || (line.Length() == 2 && text_.Codes().compare(line.start, 2, "\r\n") == 0)
          ? Span{caret.pos, caret.pos}
          : WordUnderPointer(text_, caret.pos);
  if (clickedWord_.Empty()) {
    moveCursor({clickedWord_.start, caret.atLineEnd && clickedWord_.start == caret.pos}, false);
  } else {
    SetSelection(clickedWord_.start, {clickedWord_.end});
  }
  dragging_ = !clickedWord_.Empty();
  tripleClickPoint_ = point;
  tripleClickTimer_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
}

void TMemo::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint point = event->position().toPoint();
  if (mightStartDrag_) {
    if ((point - pressPoint_).manhattanLength() > QApplication::startDragDistance()) startDrag();
    return;
  }
  if (!dragging_) return;
  dragPoint_ = point;
  if (contentsRect().contains(point)) {
    dragScrollTimer_.stop();
  } else if (!dragScrollTimer_.isActive()) {
    dragScrollTimer_.start(100, this);
  }
  extendByPointer(CaretAt(point), point.x());
}

void TMemo::mouseReleaseEvent(QMouseEvent* event) {
  if (const std::optional<int> offset = preeditOffsetAt(event->position().toPoint()))
    QGuiApplication::inputMethod()->invokeAction(QInputMethod::Click, *offset);
  if (event->button() != Qt::LeftButton) return;
  dragScrollTimer_.stop();
  if (mightStartDrag_) {
    // A click into the selection that did not become a drag.
    mightStartDrag_ = false;
    clickedWord_ = clickedParagraph_ = {};
    moveCursor(CaretAt(event->position().toPoint()), false);
  }
  if (dragging_) {
    dragging_ = false;
    setPrimarySelection();
  }
}

void TMemo::extendByPointer(Caret to, int x) {
  if (!clickedParagraph_.Empty()) {
    extendByParagraphs(to.pos);
  } else if (!clickedWord_.Empty()) {
    extendByWords(to.pos, x);
  } else {
    selectByPointer(anchor_, to);
  }
}

void TMemo::selectByPointer(std::size_t anchor, Caret to) {
  // The view does not jump to the cursor: holding the pointer outside
  // scrolls it, at its own pace.
  anchor_ = text_.Snap(anchor);
  caret_ = {text_.Snap(to.pos), to.atLineEnd};
  showCursorNow();
  update();
  tellCursor();
}

void TMemo::extendByWords(std::size_t pos, int x) {
  const Span& clicked = clickedWord_;
  if (pos >= clicked.start && pos <= clicked.end) {
    selectByPointer(clicked.start, {clicked.end});
    return;
  }
  // The word under the pointer joins the selection up to its start or its
  // end, whichever the pointer is nearer, once the pointer is over it.
  const Span word = WordUnderPointer(text_, pos);
  if (word.Empty()) return;
  const std::string& codes = text_.Codes();
  const LineWrap::Line line = wrap().LineAt(codes, wrap_.LineOf(codes, word.start));
  if (word.end > line.end) return;
  const int left = textArea().left();
  const auto startX =
      static_cast<int>(XOf(renderer().Advances(), codes, line, word.start) / 64) + left;
  const auto endX = static_cast<int>(XOf(renderer().Advances(), codes, line, word.end) / 64) + left;
  if (x < startX || x > endX) return;
  selectByPointer(pos < clicked.start ? clicked.end : clicked.start,
                  {x - startX < endX - x ? word.start : word.end});
}

void TMemo::extendByParagraphs(std::size_t pos) {
  const Span& clicked = clickedParagraph_;
  if (pos >= clicked.start && pos <= clicked.end) {
    selectByPointer(clicked.start, {clicked.end});
  } else if (pos < clicked.start) {
    selectByPointer(clicked.end, {text_.ParagraphAt(pos).start});
  } else {
    selectByPointer(clicked.start, {ParagraphWithBreak(text_, pos).end});
  }
}

bool TMemo::overText(QPoint point) {
  const std::optional<LineWrap::Line> line = view().TextLineAtY(point.y());
  if (!line) return false;
  const Caret caret = CaretAt(point);
  return caret.pos >= line->start &&
         point.x() - textArea().left() <
             XOf(renderer().Advances(), text_.Codes(), *line, line->end) / 64;
}

void TMemo::autoScroll() {
  // As Qt's text fields: one line a step, the steps the quicker the
  // farther the pointer is from the view. Text dragged over the memo
  // scrolls it already near its edges, so that it can be dropped on lines
  // out of view; a selection grows with the scrolling.
  QRect visible = contentsRect();
  const QPoint pos = dragPoint_;
  if (dropCaret_) {
    const int marginX = std::min(visible.width() / 3, 20);
    const int marginY = std::min(visible.height() / 3, 20);
    visible.adjust(marginX, marginY, -marginX, -marginY);
  } else {
    extendByPointer(CaretAt(pos), pos.x());
  }
  const int deltaY =
      std::max(pos.y() - visible.top(), visible.bottom() - pos.y()) - visible.height();
  const int deltaX =
      std::max(pos.x() - visible.left(), visible.right() - pos.x()) - visible.width();
  const int delta = std::max({deltaX, deltaY, 7});
  if (std::max(deltaX, deltaY) < 0) return;
  dragScrollTimer_.start(4900 / (delta * delta), this);
  if (deltaY > 0) scrollBy(pos.y() < visible.center().y() ? -1 : 1);
}

// Drag and drop ---------------------------------------------------------------

void TMemo::startDrag() {
  const Span selection = Selection();
  auto* drag = new QDrag(this);
  const auto [codes, span] = selectedCodes();
  drag->setMimeData(new SingleByteMimeData(codes, span));
  // The drag runs an event loop of its own until the drop, as every drag
  // does: the window, and the memo with it, may be closed meanwhile.
  const QPointer<TMemo> alive(this);
  // Text of a read-only memo can only be copied.
  const Qt::DropAction action = readOnly_
                                    ? drag->exec(Qt::CopyAction)
                                    : drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
  if (!alive) return;
  // A move within the memo is its drop's own; elsewhere, the text leaves.
  if (action == Qt::MoveAction && drag->target() != this && Selection() == selection) {
    edit(selection.start, selection.end, {});
  }
}

void TMemo::dragEnterEvent(QDragEnterEvent* event) {
  if (readOnly_ || !event->mimeData()->hasText()) return;
  event->acceptProposedAction();
  showDropCaret(CaretAt(event->position().toPoint()));
}

void TMemo::dragMoveEvent(QDragMoveEvent* event) {
  if (readOnly_ || !event->mimeData()->hasText()) return;
  event->acceptProposedAction();
  dragPoint_ = event->position().toPoint();
  showDropCaret(CaretAt(dragPoint_));
  if (!dragScrollTimer_.isActive()) dragScrollTimer_.start(100, this);
}

void TMemo::dragLeaveEvent(QDragLeaveEvent* /*event*/) {
  dragScrollTimer_.stop();
  showDropCaret(std::nullopt);
}

void TMemo::showDropCaret(std::optional<Caret> caret) {
  if (dropCaret_ == caret) return;
  if (dropCaret_) update(caretRect(*dropCaret_));
  dropCaret_ = caret;
  if (dropCaret_) update(caretRect(*dropCaret_));
}

void TMemo::dropEvent(QDropEvent* event) {
  dragScrollTimer_.stop();
  showDropCaret(std::nullopt);
  if (readOnly_ || !event->mimeData()->hasText()) return;
  const std::size_t at = text_.Snap(CaretAt(event->position().toPoint()).pos);
  try {
    const std::string& codes = text_.Codes();
    const Span moved = Selection();
    const bool own = event->source() == this && !moved.Empty();
    // The memo's own text keeps its codes; other text is taken as a paste is.
    std::string dropped = own ? codes.substr(moved.start, moved.Length())
                              : SingleByteMimeData::PastedCodes(*event->mimeData());
    if (own && event->dropAction() == Qt::MoveAction) {
      // The move is one step: the codes between the selection and the
      // drop trade places with it.
      if (at < moved.start) {
        const std::size_t end = at + moved.Length();
        dropped += codes.substr(at, moved.start - at);
        drop({at, moved.end}, std::move(dropped), end, at);
      } else if (at > moved.end) {
        drop({moved.start, at}, codes.substr(moved.end, at - moved.end) + dropped, at, at);
      } else {
        drop(moved, std::move(dropped), moved.end, at);
      }
    } else {
      const std::size_t end = at + dropped.size();
      drop({at, at}, std::move(dropped), end, at);
    }
  } catch (const std::bad_alloc&) {
    ui::ReportOutOfMemory(window(), ui::OutOfMemoryOutcome::NothingChanged);
    return;
  }
  event->acceptProposedAction();
}

}  // namespace quillmar::memo
