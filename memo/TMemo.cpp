#include "TMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <algorithm>
#include <utility>

#include "BusyCursor.h"
#include "LargeBuffers.h"
#include "LinePositions.h"
#include "MemoClipboard.h"
#include "MemoKeys.h"
#include "MemoRenderer.h"
#include "OutOfMemory.h"
#include "SingleByteText.h"
#include "TypedText.h"

namespace quillmar::memo {
namespace {

// Between the frame and the text, as in Qt's own text fields.
constexpr int kMargin = 4;

}  // namespace

// The lines ---------------------------------------------------------------

void TStrings::Clear() { memo_.assignByProgram({}); }

void TStrings::Add(std::string line) { memo_.appendLineByProgram(std::move(line)); }

// Construction and metrics --------------------------------------------------

TMemo::TMemo(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setBackgroundRole(QPalette::Base);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setCursor(Qt::IBeamCursor);
  setAcceptDrops(true);
}

TMemo::~TMemo() = default;

void TMemo::SetReadOnly(bool readOnly) {
  if (readOnly == readOnly_) return;
  // What an input method composes goes in while it still can.
  if (readOnly) commitPreedit();
  readOnly_ = readOnly;
  setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
  tellReadOnly();
}

QRect TMemo::textArea() const {
  return contentsRect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

const MemoRenderer& TMemo::renderer() {
  if (!renderer_) {
    renderer_ = std::make_unique<MemoRenderer>(font());
    wrap_.SetMetrics(renderer_->Advances(), wrapWidth());
  }
  return *renderer_;
}

LineWrap& TMemo::wrap() {
  renderer();
  return wrap_;
}

MemoView& TMemo::view() {
  const int lineHeight = renderer().LineHeight();
  const QRect area = textArea();
  view_.SetGeometry({area.left(), area.top(), area.width(), area.height(), height(), lineHeight,
                     style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this), kMargin});
  return view_;
}

void TMemo::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  renderer_.reset();  // the lines wrap at the new width
  scrollBy(0);        // and fewer of them may be left below the top one
}

void TMemo::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    renderer_.reset();
    scrollBy(0);
  }
  update();
}

// Reading -------------------------------------------------------------------

QString TMemo::shownText() const { return codepage::fromSingleByte(text_.Codes()); }

std::size_t TMemo::lineCount() { return wrap().LineCount(text_.Codes()); }

std::string TMemo::lineCodes(std::size_t line) {
  const LineWrap::Line found = wrap().LineAt(text_.Codes(), line);
  return text_.Codes().substr(found.start, found.end - found.start);
}

// Changes -------------------------------------------------------------------

void TMemo::assignByProgram(std::string codes) {
  if (codes == text_.Codes()) return;
  const QString removed = shownToScreenReader({0, text_.Size()});
  text_.Assign(std::move(codes));
  caret_ = {};
  anchor_ = 0;
  view_.ScrollToStart();
  preedit_ = {};  // the text it was composed in is gone
  afterChange(0);
  update();
  // Qt's text field tells its new cursor even where it stays at the start.
  tellChange(0, removed, text_.Size(), CaretNews::Always);
}

void TMemo::appendLineByProgram(std::string line) {
  // As Qt's text field adds a paragraph: a line break parts the new line
  // from the text before it, and nothing follows it, so that a field filled
  // by one added line holds exactly that line.
  const std::size_t oldSize = text_.Size();
  if (oldSize == 0) {
    text_.Assign(std::move(line));
  } else {
    text_.Append({"\r\n", line});
  }
  // The view stays where it was, and so does the cursor, but at the text's
  // end, where it stays as Qt's text field keeps it: after the new line.
  const auto follow = [&](std::size_t pos) {
    return pos == oldSize ? text_.Size() : text_.Snap(pos);
  };
  caret_.pos = follow(caret_.pos);
  anchor_ = follow(anchor_);
  afterChange(oldSize);
  update();
  tellChange(oldSize, {}, text_.Size() - oldSize);
}

template <typename Step>
void TMemo::change(Span takes, CaretNews caretNews, Step step, std::optional<std::size_t> caretAt) {
  // Every change the user makes comes here, whatever made it: a read-only
  // memo takes none.
  if (readOnly_) return;
  const QRect oldCursor = cursorRect();
  const std::size_t oldTop = view_.TopLine();
  const QString removed = shownToScreenReader(takes);
  // Where memory runs out in the step, nothing has changed.
  const Span span = step();
  caret_ = {text_.Snap(caretAt.value_or(span.end))};
  anchor_ = caret_.pos;
  afterChange(span.start);
  try {
    showChange(span.start, oldCursor, oldTop);
    tellChange(span.start, removed, span.end - span.start, caretNews);
  } catch (const std::bad_alloc&) {
    // The change is made; only laying out the lines up to the cursor did
    // not fit. The view stays where it was.
    update();
    ui::ReportOutOfMemory(window(), ui::OutOfMemoryOutcome::ChangeNotShown);
  }
}

void TMemo::edit(std::size_t from, std::size_t to, std::string codes, MemoText::Grouping grouping,
                 CaretNews caretNews) {
  change({from, to}, caretNews, [&] {
    const Span span = text_.Edit(from, to, std::move(codes), grouping);
    view_.EndVerticalRun();
    return span;
  });
}

void TMemo::drop(Span replaced, std::string codes, std::size_t typedAt, std::size_t droppedAt) {
  change(
      replaced, CaretNews::IfMoved,
      [&] {
        const Span span =
            text_.Drop(replaced.start, replaced.end, std::move(codes), typedAt, droppedAt);
        view_.EndVerticalRun();
        return span;
      },
      typedAt);
}

void TMemo::Replace(Span span, std::string codes) { edit(span.start, span.end, std::move(codes)); }

void TMemo::afterChange(std::size_t from) {
  // A code may pair with the one before it, so the line that holds that one
  // is laid out again too.
  wrap_.TextChanged(from > 0 ? from - 1 : 0);
  clickedWord_ = clickedParagraph_ = {};
  copied_.reset();
  emit OnChange();
}

void TMemo::showChange(std::size_t from, QRect oldCursor, std::size_t oldTop) {
  ensureCursorVisible();
  showCursorNow();
  const std::size_t topLine = view_.TopLine();
  if (topLine != oldTop) {
    update();
    return;
  }
  // Only the lines from the change on move, and the line before it, which
  // can take back a word that got shorter; and the cursor where it was.
  update(oldCursor);
  const std::size_t line = wrap().LineOf(text_.Codes(), from);
  const std::size_t first = line > 0 ? line - 1 : 0;
  const QRect contents = contentsRect();
  const int top = first <= topLine ? contents.top()
                                   : textArea().top() + static_cast<int>(first - topLine) *
                                                            renderer().LineHeight();
  update(QRect(contents.left(), top, contents.width(), contents.bottom() - top + 1));
}

void TMemo::insertTyped(const QString& typed) {
  edit(Selection().start, Selection().end, codepage::toSingleByte(typed),
       MemoText::Grouping::Typed);
}

void TMemo::deleteSelectionOr(Motion motion) {
  if (hasSelection()) {
    edit(Selection().start, Selection().end, {});
    return;
  }
  const std::size_t other = startMotion(motion).pos;
  // Backspace and Delete run on in one undo step; a word deleted is a step of its own.
  const bool oneCharacter = motion == Motion::PreviousChar || motion == Motion::NextChar;
  // Qt's text field selects a word to delete it: screen readers hear of the
  // cursor even where it stays.
  if (other != caret_.pos)
    edit(std::min(caret_.pos, other), std::max(caret_.pos, other), {},
         oneCharacter ? MemoText::Grouping::Erased : MemoText::Grouping::Alone,
         oneCharacter ? CaretNews::IfMoved : CaretNews::Always);
}

void TMemo::pasteFrom(QClipboard::Mode mode) {
  if (readOnly_) return;
  // Fetching a large text from another program takes its time.
  const ui::BusyCursor busy;
  try {
    const Span replaced = Selection();
    auto pasted = CodesToPaste(mode, replaced.start == 0 && replaced.end == text_.Size());
    if (!pasted) return;
    readyMemoryFor(*pasted);
    if (auto* codes = std::get_if<std::string>(&*pasted)) {
      edit(replaced.start, replaced.end, std::move(*codes));
      return;
    }
    change(replaced, CaretNews::IfMoved, [&] {
      const Span span = text_.ReplaceAll(std::get<SharedCodes>(std::move(*pasted)));
      view_.EndVerticalRun();
      return span;
    });
  } catch (const std::bad_alloc&) {
    ui::ReportOutOfMemory(window(), ui::OutOfMemoryOutcome::NothingChanged);
  }
}

void TMemo::readyMemoryFor(const std::variant<std::string, SharedCodes>& pasted) {
  // A long paste is mostly enciphered or analysed next, into a text of its
  // size; where the system clears fresh memory slowly, that text is then
  // the slowest step. A paste of the memos' own codes freed what it replaced.
  constexpr std::size_t kLong = std::size_t{1} << 20;
  if (const auto* codes = std::get_if<std::string>(&pasted); codes && codes->size() >= kLong)
    simd::ReadyMemoryAhead(MemoText::WithRoom(codes->size()));
}

void TMemo::SelectAll() {
  // The view stays where it is, as in Qt's text field, which tells a screen
  // reader only of the selection.
  anchor_ = 0;
  caret_ = {text_.Size()};
  showCursorNow();
  update();
  updateMicroFocus();
  tellCursor(CaretNews::Never);
}

std::pair<SharedCodes, Span> TMemo::selectedCodes() const {
  const Span selected = Selection();
  // A read-only memo's codes change only as the program replaces them:
  // the clipboard keeps them. So does a writable memo's where most of it is
  // selected: the selection is then mostly replaced, deleted or copied,
  // which copies nothing, and a change elsewhere copies the text once, as
  // the selection's copy would have. A smaller selection is copied once,
  // for the X selection and the clipboard alike, so that the user's next
  // change does not copy the whole text.
  if (readOnly_ || selected.Length() >= text_.Size() / 2) return {text_.Share(), selected};
  if (!copied_ || copiedSpan_ != selected) {
    copied_ = std::make_shared<const std::string>(
        text_.Codes().substr(selected.start, selected.Length()));
    copiedSpan_ = selected;
  }
  return {copied_, {0, copied_->size()}};
}

void TMemo::CopyToClipboard() const {
  if (!hasSelection()) return;
  const auto [codes, span] = selectedCodes();
  PutOnClipboard(codes, span, QClipboard::Clipboard);
}

void TMemo::CutToClipboard() {
  if (readOnly_ || !hasSelection()) return;
  CopyToClipboard();
  edit(Selection().start, Selection().end, {});
}

void TMemo::PasteFromClipboard() { pasteFrom(QClipboard::Clipboard); }

void TMemo::Undo() {
  if (!text_.CanUndo()) return;
  const std::optional<std::size_t> cursor = text_.UndoCursor();
  const auto undo = [this] { return text_.Undo(); };
  change(text_.UndoTakes(), CaretNews::IfMoved, undo, cursor);
}

void TMemo::Redo() {
  if (text_.CanRedo())
    change(text_.RedoTakes(), CaretNews::IfMoved, [this] { return text_.Redo(); });
}

void TMemo::setPrimarySelection() const {
  if (!hasSelection() || !QGuiApplication::clipboard()->supportsSelection()) return;
  const auto [codes, span] = selectedCodes();
  PutOnClipboard(codes, span, QClipboard::Selection);
}

// Cursor movement -------------------------------------------------------------

std::size_t TMemo::cursorLine() { return view().LineOf(caret_); }

Caret TMemo::startMotion(Motion motion) {
  const std::string& codes = text_.Codes();
  switch (motion) {
    case Motion::PreviousChar:
      return {text_.PreviousBoundary(caret_.pos)};
    case Motion::NextChar:
      return {text_.NextBoundary(caret_.pos)};
    case Motion::PreviousWord:
      return {text_.PreviousWordStep(caret_.pos)};
    case Motion::NextWord:
      return {text_.NextWordStep(caret_.pos)};
    case Motion::LineStart:
      return {wrap().LineAt(codes, cursorLine()).start};
    case Motion::LineEnd: {
      const LineWrap::Line line = wrap().LineAt(codes, cursorLine());
      if (line.last || line.end != line.next) return {line.end};
      // Where the line wraps: before the spaces it ends with, or at its very end.
      std::size_t end = line.end;
      while (end > line.start + 1 && codes[end - 1] == ' ') --end;
      return {end, end == line.end};
    }
    case Motion::PreviousLine:
    case Motion::NextLine:
    case Motion::PreviousPage:
    case Motion::NextPage:
      return view().Move(caret_, motion);
    case Motion::TextStart:
      return {0};
    case Motion::TextEnd:
      return {codes.size()};
  }
  return {caret_.pos};
}

void TMemo::SetCursorPosition(std::size_t pos) { moveCursor({pos}, false); }

void TMemo::SetSelection(std::size_t anchor, Caret cursor) {
  anchor_ = text_.Snap(anchor);
  moveCursor(cursor, true, CaretNews::AfterSelection);
}

void TMemo::moveCursor(Caret to, bool select, CaretNews caretNews) {
  caret_ = {text_.Snap(to.pos), to.atLineEnd};
  if (!select) anchor_ = caret_.pos;
  ensureCursorVisible();
  showCursorNow();
  update();
  if (select) setPrimarySelection();
  tellCursor(caretNews);
}

// Geometry --------------------------------------------------------------------

Caret TMemo::CaretAt(QPoint point) { return view().CaretAt(point); }

QRect TMemo::CharacterRect(std::size_t pos) { return view().CharacterRect(pos); }

Span TMemo::VisualLineAt(std::size_t pos) {
  const LineWrap::Line line = wrap().LineAt(text_.Codes(), wrap_.LineOf(text_.Codes(), pos));
  return {line.start, line.next};
}

QRect TMemo::cursorRect() { return caretRect(caret_); }

QRect TMemo::caretRect(Caret caret) {
  MemoView& shown = view();
  std::optional<PreeditLines> laid;
  if (caret == caret_) laid = preeditLines();
  if (!laid) return shown.CaretRect(caret);
  // Within the preedit, where the input method puts the cursor.
  const std::size_t pos = laid->PreeditStart() + preedit_.cursor;
  const std::size_t below = laid->LineOf(pos);
  const std::int64_t x = XOf(renderer().Advances(), laid->Codes(), laid->LineAt(below), pos) / 64;
  return shown.CaretRectAt(shown.LineOf(caret) + below, x);
}

void TMemo::scrollBy(std::ptrdiff_t lines) {
  view().ScrollBy(lines);
  update();
}

void TMemo::ensureCursorVisible() {
  view().Follow(caret_);
  updateMicroFocus();
}

bool TMemo::cursorMayShow() {
  const std::size_t below =
      view_.TopLine() + static_cast<std::size_t>(view().FullyVisibleLines()) + 1;
  const LineWrap::Line line = wrap().LineAt(text_.Codes(), below);
  return line.last || caret_.pos <= line.next;
}

void TMemo::showCursorNow() {
  cursorShown_ = true;
  const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
  if (hasFocus() && flashTime > 0) blinkTimer_.start(flashTime / 2, this);
}

// Painting ----------------------------------------------------------------------

void TMemo::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect() & contentsRect();
  painter.fillRect(dirty, palette().brush(QPalette::Base));
  drawFrame(&painter);
  painter.setClipRect(dirty);

  // The lines that meet the part to paint, a partly visible last one included.
  const QRect area = textArea();
  const int lineHeight = renderer().LineHeight();
  const int firstRow = std::max(0, (dirty.top() - area.top()) / lineHeight);
  const int lastRow = std::max(0, (dirty.bottom() - area.top()) / lineHeight);
  const std::size_t topLine = view_.TopLine();
  const std::size_t end = topLine + static_cast<std::size_t>(lastRow) + 1;
  const std::size_t count = wrap().LineCountUpTo(text_.Codes(), end);
  // From the cursor's line on, a preedit shows laid into the text.
  std::optional<PreeditLines> laid = preeditLines();
  const std::size_t preeditLine = laid ? cursorLine() : count;
  for (std::size_t line = topLine + static_cast<std::size_t>(firstRow);
       line < std::min(count, preeditLine); ++line) {
    renderer().PaintLine(painter, text_.Codes(), wrap_.LineAt(text_.Codes(), line), Selection(),
                         area, area.top() + static_cast<int>(line - topLine) * lineHeight,
                         palette());
  }
  if (laid) {
    const Span selected = Selection();
    const Span selection{laid->FromMemo(selected.start), laid->FromMemo(selected.end)};
    const std::size_t preedit = laid->PreeditStart();
    for (std::size_t row = preeditLine, below = 0; row < end; ++row, ++below) {
      const LineWrap::Line line = laid->LineAt(below);
      if (row >= topLine + static_cast<std::size_t>(firstRow)) {
        const int top = area.top() + static_cast<int>(row - topLine) * lineHeight;
        renderer().PaintLine(painter, laid->Codes(), line, selection, area, top, palette());
        for (const Span& underlined : preedit_.underlined) {
          renderer().PaintUnderline(painter, laid->Codes(), line,
                                    {preedit + underlined.start, preedit + underlined.end}, area,
                                    top, palette());
        }
      }
      if (line.last) break;
    }
  }

  if (dropCaret_) painter.fillRect(caretRect(*dropCaret_), palette().text());
  if (hasFocus() && cursorShown_ && preedit_.cursorShown && cursorMayShow())
    renderer().PaintCursor(painter, cursorRect(), palette());
}

// Keyboard ------------------------------------------------------------------------

void TMemo::run(KeyAction action) {
  switch (action.kind) {
    case KeyAction::Kind::Run:
      run(action.command);
      return;
    case KeyAction::Kind::Delete:
      deleteSelectionOr(action.motion);
      return;
    case KeyAction::Kind::Move:
    case KeyAction::Kind::Select:
      moveBy(action.motion, action.kind == KeyAction::Kind::Select);
      return;
  }
}

void TMemo::run(Command command) {
  switch (command) {
    case Command::Undo:
      Undo();
      return;
    case Command::Redo:
      Redo();
      return;
    case Command::Copy:
      CopyToClipboard();
      return;
    case Command::Cut:
      CutToClipboard();
      return;
    case Command::Paste:
      PasteFromClipboard();
      return;
    case Command::PastePrimary:
      pasteFrom(QGuiApplication::clipboard()->supportsSelection() ? QClipboard::Selection
                                                                  : QClipboard::Clipboard);
      return;
    case Command::SelectAll:
      // By key, not by menu, the selection becomes X's PRIMARY too, as in Qt's text field.
      SelectAll();
      setPrimarySelection();
      return;
    case Command::DeleteToParagraphEnd: {
      const std::size_t lineBreak = text_.Codes().find("\r\n", caret_.pos);
      const std::size_t end = lineBreak == std::string::npos ? text_.Size() : lineBreak;
      if (end != anchor_)
        edit(std::min(anchor_, end), std::max(anchor_, end), {}, MemoText::Grouping::Alone,
             CaretNews::Always);
      return;
    }
    case Command::InsertLineBreak:
      edit(Selection().start, Selection().end, "\r\n");
      return;
  }
}

void TMemo::moveBy(Motion motion, bool select) {
  if (!IsVertical(motion)) view_.EndVerticalRun();
  if (IsVertical(motion) && view().AtFirstOrLastLine(caret_, motion)) {
    // Qt's text field goes nowhere from there, selection and all, but for
    // Shift+Up and Shift+Down, which select to the text's start or end; the
    // view comes to the cursor all the same.
    if (select && motion == Motion::PreviousLine) {
      moveCursor({0}, true);
    } else if (select && motion == Motion::NextLine) {
      moveCursor({text_.Size()}, true);
    } else {
      ensureCursorVisible();
      update();
    }
    return;
  }
  if (!select && hasSelection() && (motion == Motion::PreviousChar || motion == Motion::NextChar)) {
    // An arrow on a selection goes to its side.
    moveCursor({motion == Motion::PreviousChar ? Selection().start : Selection().end}, false);
    return;
  }
  moveCursor(startMotion(motion), select);
}

bool TMemo::takesKey(const QKeyEvent& event) const {
  // Typed text with Ctrl, Alt or Meta held leaves the window's shortcuts
  // their turn, as in Qt's text field; read-only, every key does.
  if (readOnly_) return false;
  return ActionOf(event) || event.key() == Qt::Key_Backspace ||
         (IsTypedText(event) &&
          (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  if (readOnly_ && event->key() == Qt::Key_Space) {
    // As in Qt's read-only text field: Space pages the view on, Shift+Space
    // back, and the cursor stays.
    const int page = view().FullyVisibleLines();
    scrollBy(event->modifiers() & Qt::ShiftModifier ? -page : page);
    event->accept();
    return;
  }
  if (const std::optional<KeyAction> action = ActionOf(*event);
      action && !(readOnly_ && Edits(*action))) {
    run(*action);
    event->accept();
    return;
  }
  // The keys a read-only memo does not use go on to the window: Escape to
  // its cancel button, Enter to its default button.
  if (!readOnly_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();  // a memo keeps Escape; it does not reach the window's cancel button
    return;
  }
  if (!readOnly_ && IsTypedText(*event)) {
    insertTyped(event->text());
    event->accept();
    return;
  }
  event->ignore();
}

bool TMemo::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && takesKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  // Laying out, copying or editing a text of megabytes can run out of
  // memory in any handler; it is caught here, before it reaches Qt's code,
  // and every step leaves the text whole.
  try {
    return QFrame::event(event);
  } catch (const std::bad_alloc&) {
    ui::ReportOutOfMemory(window(), ui::OutOfMemoryOutcome::Aborted);
    return true;
  }
}

// Wheel -------------------------------------------------------------------------------

void TMemo::wheelEvent(QWheelEvent* event) {
  // As Qt's scroll bars take the wheel: with Ctrl or Shift a page a notch;
  // else the system's lines a notch, a part of a line kept for the next
  // turn the same way, and never more than a page at once.
  const int delta = event->angleDelta().y();
  const int page = view().FullyVisibleLines();
  int lines = 0;
  if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
    lines = std::clamp(delta * page / 120, -page, page);
    wheelDelta_ = 0;
  } else {
    if ((wheelDelta_ < 0 && delta > 0) || (wheelDelta_ > 0 && delta < 0)) wheelDelta_ = 0;
    wheelDelta_ += delta * QApplication::wheelScrollLines();
    lines = std::clamp(wheelDelta_ / 120, -page, page);
    wheelDelta_ %= 120;
  }
  if (lines != 0) scrollBy(-lines);
  event->accept();
}

// Focus and timers ----------------------------------------------------------------------

void TMemo::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  if (!readOnly_) text_.PrepareOwnCodes();
  showCursorNow();
  update();
}

void TMemo::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
  blinkTimer_.stop();
  update();
}

void TMemo::timerEvent(QTimerEvent* event) {
  if (event->timerId() == blinkTimer_.timerId()) {
    cursorShown_ = !cursorShown_;
    if (cursorMayShow()) update(cursorRect());
  } else if (event->timerId() == dragScrollTimer_.timerId()) {
    autoScroll();
  } else if (event->timerId() == tripleClickTimer_.timerId()) {
    tripleClickTimer_.stop();
  } else {
    QFrame::timerEvent(event);
  }
}

}  // namespace quillmar::memo
