#pragma once

// Our text field TMemo, and where each part of it lives.
//
// The widget, in files of its own:
//   TMemo.cpp             the text and its changes, undo, the clipboard, keys
//                         and editing, the cursor's motions, painting, the
//                         wheel, focus and timers
//   TMemoMouse.cpp        clicks, selecting by pointer, scrolling while the
//                         pointer or dragged text is held at the edge, the
//                         middle button, drag and drop
//   TMemoInputMethod.cpp  input methods: their queries, their events and the
//                         text they compose
//   TMemoContextMenu.cpp  the context menu: its own commands, then the owner's
//   TMemoNotify.cpp       what screen readers are told of changes, the cursor
//                         and the selection
//   TMemoAccessible.cpp   what screen readers read and change (its own class)
//   TMemoTestSeam.h       what tests read of it directly
// The parts it is made of, none of them a widget:
//   MemoText.h            the codes, their undo history, words and paragraphs
//   LineWrap.h            where the lines wrap; PreeditLines.h with an input
//                         method's preedit laid in
//   LinePositions.h       where a position stands across its line
//   MemoView.h            the view: its top line, the line at a height, where
//                         the cursor is drawn, motion up and down, scrolling
//   MemoRenderer.h        painting the lines and the cursor, with the glyphs
//                         of MemoGlyphs.h
//   MemoKeys.h            what each key does
//   SelectionUnits.h      what a double and a triple click take

#include <QBasicTimer>
#include <QClipboard>
#include <QFrame>
#include <QPoint>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Caret.h"
#include "LineWrap.h"
#include "MemoKeys.h"
#include "MemoText.h"
#include "MemoView.h"
#include "Motion.h"
#include "PreeditLines.h"
#include "Span.h"

class QMenu;

namespace quillmar::memo {

class MemoRenderer;
class TMemo;

// The lines of a memo, as the window's commands use them.
class TStrings {
 public:
  explicit TStrings(TMemo& memo) : memo_(memo) {}
  void Clear();
  // Appends one line, after a line break where the text is not empty; the
  // line is taken as single-byte text, and taken over uncopied where the
  // memo is empty.
  void Add(std::string line);

 private:
  TMemo& memo_;
};

// A multi-line text field holding single-byte text. It wraps at its width,
// has no scroll bars (the wheel and the cursor keys scroll it), passes Tab on
// to the next control and keeps Enter and Escape to itself. Copy and paste
// carry every code losslessly.
//
// The memo keeps its text as codes and lays out only the lines it shows, so
// that a text of any size, a single line of megabytes included, opens, runs
// and takes typing at once. The map at the top of this file tells which
// file holds which of its jobs.
class TMemo : public QFrame {
  Q_OBJECT

 public:
  explicit TMemo(QWidget* parent = nullptr);
  ~TMemo() override;

  const std::string& Text() const { return text_.Codes(); }
  // The text as it is now, to keep without a copy (see MemoText::Share).
  SharedCodes SharedText() const { return text_.Share(); }
  TStrings& Lines() { return lines_; }

  // The user's commands, as the keyboard and the context menu give them.
  void SelectAll();
  void CopyToClipboard() const;
  void CutToClipboard();
  void PasteFromClipboard();
  void Undo();
  void Redo();
  // A read-only memo shows its text to read, scroll, select and copy, as
  // Qt's read-only text field with selection by keys: nothing the user
  // does changes it, by keys, the menu, the mouse, a drop, an input method
  // or a screen reader, and keys it does not use go on to its window. The
  // program's own changes (Lines) still go in.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  // The menu of these commands, in Qt's texts as the application translates
  // them; the caller owns it. The context menu shows them, and after them the
  // actions the owner added to the memo (QWidget::addAction), whose shortcuts
  // work as any action's.
  QMenu* CreateStandardContextMenu();

  // The cursor and the selection, for the memo's accessible interface as for
  // any caller: positions in the memo's codes, points in its coordinates.
  const MemoText& Content() const { return text_; }
  std::size_t CursorPosition() const { return caret_.pos; }
  // The selection, from its start to its end whichever way it was made;
  // empty without one.
  Span Selection() const { return {std::min(caret_.pos, anchor_), std::max(caret_.pos, anchor_)}; }
  // Moves the cursor to `pos` and ends the selection.
  void SetCursorPosition(std::size_t pos);
  // Selects from `anchor` to the cursor, which goes to `cursor`.
  void SetSelection(std::size_t anchor, Caret cursor);
  // Replaces `span` by `codes` as the user would: an undo step of its own,
  // the cursor after the new codes.
  void Replace(Span span, std::string codes);
  // The cursor nearest to `point`.
  Caret CaretAt(QPoint point);
  // Where the code at `pos` is drawn, and the line, as it wraps, that holds
  // it (with its line break).
  QRect CharacterRect(std::size_t pos);
  Span VisualLineAt(std::size_t pos);

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  void OnChange();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  friend class TStrings;
  // Tests read what the memo shows through it, see TMemoTestSeam.h.
  friend class TMemoTestSeam;

  // When a screen reader hears of the cursor: where it moved, before the
  // selection or after it; or where it stays too; or not at all.
  enum class CaretNews { IfMoved, AfterSelection, Always, Never };

  // ---- TMemo.cpp: the text and its changes ----------------------------------

  // What the memo shows, and its lines, as TMemoTestSeam reads them.
  QString shownText() const;
  std::size_t lineCount();
  std::string lineCodes(std::size_t line);
  // The program's changes: not undo steps.
  void assignByProgram(std::string codes);
  void appendLineByProgram(std::string line);
  // The user's change of [from, to) into `codes`; the cursor goes after them.
  void edit(std::size_t from, std::size_t to, std::string codes,
            MemoText::Grouping grouping = MemoText::Grouping::Alone,
            CaretNews caretNews = CaretNews::IfMoved);
  // Runs `step`, which changes the text and returns where the codes it put
  // in stand, after taking out `takes`; then moves the cursor after them,
  // lets the view follow and tells screen readers.
  // The cursor goes to `caretAt` instead, where given.
  template <typename Step>
  void change(Span takes, CaretNews caretNews, Step step,
              std::optional<std::size_t> caretAt = std::nullopt);
  // Dropped text replaces `replaced`; see MemoText::Drop.
  void drop(Span replaced, std::string codes, std::size_t typedAt, std::size_t droppedAt);
  // What follows every change of the text: the lines from `from` on are laid
  // out anew, a click's unit is forgotten and the owner hears of it.
  void afterChange(std::size_t from);
  // Shows a change the user made from `from` on.
  void showChange(std::size_t from, QRect oldCursor, std::size_t oldTop);
  void insertTyped(const QString& typed);
  void deleteSelectionOr(Motion motion);
  void pasteFrom(QClipboard::Mode mode);
  // Readies the memory the text likely to follow a long paste will take.
  static void readyMemoryFor(const std::variant<std::string, SharedCodes>& pasted);
  bool hasSelection() const { return caret_.pos != anchor_; }
  // Makes the selection X's PRIMARY selection, where the system has one.
  void setPrimarySelection() const;
  // The selection's codes for the clipboard, the X selection or a drag.
  std::pair<SharedCodes, Span> selectedCodes() const;

  // ---- TMemo.cpp: keys and the cursor's motion ------------------------------

  // What the keys do, and whether a key is one the memo takes before the
  // window's shortcuts see it.
  void run(KeyAction action);
  void run(Command command);
  void moveBy(Motion motion, bool select);
  bool takesKey(const QKeyEvent& event) const;
  // Starts a motion and returns where it takes the cursor; the view works
  // out the ones up and down.
  Caret startMotion(Motion motion);
  void moveCursor(Caret to, bool select, CaretNews caretNews = CaretNews::IfMoved);

  // ---- TMemo.cpp: geometry, the view and the cursor's blinking --------------

  // The renderer and the lines are made again after a change of font or size.
  const MemoRenderer& renderer();
  LineWrap& wrap();
  QRect textArea() const;
  // The width lines wrap at, in 1/64 pixel.
  std::int32_t wrapWidth() const { return std::max(1, textArea().width()) * 64; }
  // The view, told the memo's geometry as it is now.
  MemoView& view();
  std::size_t cursorLine();
  QRect cursorRect();
  // Where `caret` is drawn; the cursor within a preedit where one shows.
  QRect caretRect(Caret caret);
  // Scrolls the view by `lines`, up where negative, and repaints.
  void scrollBy(std::ptrdiff_t lines);
  // Scrolls as little as shows the cursor's line, and tells input methods.
  void ensureCursorVisible();
  // Shows the cursor at once and starts its blinking anew.
  void showCursorNow();
  // Whether the cursor may stand within the lines the view shows: false
  // where it stands below them, which is known without laying out the
  // text up to it (after Ctrl+A in megabytes, say).
  bool cursorMayShow();

  // ---- TMemoInputMethod.cpp -------------------------------------------------

  // The position `steps` characters after `pos`, before it where negative.
  std::size_t stepBoundaries(std::size_t pos, int steps) const;
  // The text around the cursor that an input method sees.
  Span surrounding() const;
  // What an input method's event does to the text, the selection and the preedit.
  void takeInput(const QInputMethodEvent& event);
  void takePreedit(const QInputMethodEvent& event);
  // Asks the input method to commit its preedit, and drops the preedit if it does not.
  void commitPreedit();
  // Where in the preedit `point` falls, if it falls on it (its end included).
  std::optional<int> preeditOffsetAt(QPoint point);
  // The lines from the cursor's line on with the preedit laid in, while a
  // preedit shows in the view.
  std::optional<PreeditLines> preeditLines();

  // ---- TMemoMouse.cpp -------------------------------------------------------

  // Selecting by pointer extends the selection by characters, or by the
  // words or paragraphs a double or triple click took.
  void extendByPointer(Caret to, int x);
  void extendByWords(std::size_t pos, int x);
  void extendByParagraphs(std::size_t pos);
  void selectByPointer(std::size_t anchor, Caret to);
  // Whether the pointer is over a character, not beside the text.
  bool overText(QPoint point);
  // A step of scrolling while the pointer is held outside the view, or
  // while dragged text is held near its edges.
  void autoScroll();
  // Drags the selection; where it moves out, it leaves the memo.
  void startDrag();
  // Shows where dragged text would land, or nothing.
  void showDropCaret(std::optional<Caret> caret);

  // ---- TMemoNotify.cpp ------------------------------------------------------

  // The codes of `span` as shown, if a screen reader listens; else nothing.
  QString shownToScreenReader(Span span) const;
  // Tells a screen reader, if one listens, of a change or of the cursor.
  void tellChange(std::size_t from, const QString& removed, std::size_t insertedLength,
                  CaretNews caretNews = CaretNews::IfMoved);
  void tellCursor(CaretNews caretNews = CaretNews::IfMoved);
  // Tells a screen reader that the memo became read-only or writable.
  void tellReadOnly();

  // ---- State the files share ------------------------------------------------

  MemoText text_;
  bool readOnly_ = false;
  LineWrap wrap_;
  std::unique_ptr<MemoRenderer> renderer_;
  TStrings lines_{*this};
  MemoView view_{text_, wrap_};
  Caret caret_;
  std::size_t anchor_ = 0;

  // ---- TMemo.cpp: blinking and the wheel ------------------------------------

  QBasicTimer blinkTimer_;
  bool cursorShown_ = false;
  // What the wheel turned short of a line, kept for its next turn the same way.
  int wheelDelta_ = 0;

  // ---- TMemoInputMethod.cpp, and painting in TMemo.cpp ----------------------

  // The text an input method is composing at the cursor, as the codes it
  // would commit: shown laid into the text, not yet part of it.
  struct Preedit {
    std::string codes;
    std::size_t cursor = 0;  // where in it the cursor shows
    bool cursorShown = true;
    std::vector<Span> underlined;
  };
  Preedit preedit_;

  // ---- TMemoMouse.cpp (its timers run from TMemo.cpp's timerEvent) ----------

  QBasicTimer dragScrollTimer_;
  // Whether the left button, held, selects as the pointer moves.
  bool dragging_ = false;
  QPoint dragPoint_;  // where the pointer or the dragged text was last
  // Started by a double click: a click near where it was, before the timer
  // runs out, is a triple click.
  QBasicTimer tripleClickTimer_;
  QPoint tripleClickPoint_;
  // What the last double or triple click took, while the selection grows by
  // its unit; empty otherwise (and after every change of the text).
  Span clickedWord_;
  Span clickedParagraph_;
  // A press into the selection: a drag of it once the pointer moves far
  // enough, else a click.
  bool mightStartDrag_ = false;
  QPoint pressPoint_;
  // Where dragged text would land; painted by TMemo.cpp.
  std::optional<Caret> dropCaret_;

  // ---- TMemoNotify.cpp ------------------------------------------------------

  // The cursor and the anchor as screen readers last heard of them.
  std::size_t toldCursor_ = 0;
  std::size_t toldAnchor_ = 0;

  // ---- TMemo.cpp: the selection's codes as last copied, until the text changes

  mutable SharedCodes copied_;
  mutable Span copiedSpan_;
};

}  // namespace quillmar::memo
