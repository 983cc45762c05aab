// The memo and input methods: what they compose is shown laid into the
// text at the cursor until they commit it, and they may ask for the text
// around the cursor.

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <algorithm>

#include "LinePositions.h"
#include "MemoRenderer.h"
#include "SingleByteText.h"
#include "TMemo.h"

namespace quillmar::memo {
namespace {

// How much text around the cursor an input method gets to see.
constexpr std::size_t kSurroundingCodes = 1024;

// The characters the memo shows from `from` to `to`, a line break's two
// codes as one; negative where `to` comes first.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): from and to, in the text's order
int shownDistance(std::string_view codes, std::size_t from, std::size_t to) {
  const std::size_t low = std::min(from, to);
  const std::size_t high = std::max(from, to);
  std::size_t pairs = 0;
  for (std::size_t at = codes.find('\n', low + 1); at < high; at = codes.find('\n', at + 1)) {
    if (codes[at - 1] == '\r') ++pairs;
  }
  const auto distance = static_cast<int>(high - low - pairs);
  return to >= from ? distance : -distance;
}

}  // namespace

std::size_t TMemo::stepBoundaries(std::size_t pos, int steps) const {
  for (; steps > 0 && pos < text_.Size(); --steps) pos = text_.NextBoundary(pos);
  for (; steps < 0 && pos > 0; ++steps) pos = text_.PreviousBoundary(pos);
  return pos;
}

void TMemo::inputMethodEvent(QInputMethodEvent* event) {
  if (readOnly_) {
    event->ignore();
    return;
  }
  takeInput(*event);
  takePreedit(*event);
  update();
  updateMicroFocus();
  event->accept();
}

void TMemo::takeInput(const QInputMethodEvent& event) {
  const std::string commit = codepage::toSingleByte(event.commitString());
  const bool replaces = !commit.empty() || event.replacementLength() > 0;
  // Only text that arrives takes the selection's place: a selection or a
  // cursor the input method sets, or an event with nothing, leaves it be.
  if (!replaces && codepage::toSingleByte(event.preeditString()) == preedit_.codes) return;
  std::size_t cursor = caret_.pos;
  Span replaced{cursor, cursor};
  const Span selected = Selection();
  if (!selected.Empty()) {
    cursor = selected.start;
    if (replaces && event.replacementStart() == 0 && event.replacementLength() == 0) {
      replaced = selected;  // the commit takes the selection's place, in one step
    } else {
      edit(selected.start, selected.end, {});
      replaced = {cursor, cursor};
    }
  }
  if (!replaces) return;
  if (replaced.Empty()) {
    replaced.start = stepBoundaries(cursor, event.replacementStart());
    replaced.end = stepBoundaries(replaced.start, event.replacementLength());
  }
  // The cursor keeps its place in the text around what is replaced, and
  // moves on with text put in where it stands.
  if (cursor >= replaced.end) {
    cursor -= replaced.Length();
  } else if (cursor > replaced.start) {
    cursor = replaced.start;
  }
  if (cursor >= replaced.start) cursor += commit.size();
  // A commit is an undo step of its own; typing after it continues it,
  // unless it holds a line break.
  const bool oneLine = commit.find("\r\n") == std::string::npos;
  edit(replaced.start, replaced.end, commit,
       oneLine ? MemoText::Grouping::Alone : MemoText::Grouping::Closed);
  if (cursor != caret_.pos) SetCursorPosition(cursor);
}

void TMemo::takePreedit(const QInputMethodEvent& event) {
  for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
    if (attribute.type != QInputMethodEvent::Selection) continue;
    // From the start of the text the input method sees. The input method's
    // selection is not the user's: it does not become the X PRIMARY selection.
    anchor_ = stepBoundaries(surrounding().start, attribute.start);
    caret_ = {text_.Snap(stepBoundaries(anchor_, attribute.length))};
    ensureCursorVisible();
    tellCursor();
  }
  const QString& preedit = event.preeditString();
  // Offsets into the preedit as the input method counts them, as codes.
  const auto codesBefore = [&](int offset) {
    return codepage::toSingleByte(preedit.left(std::clamp<qsizetype>(offset, 0, preedit.size())))
        .size();
  };
  preedit_.codes = codepage::toSingleByte(preedit);
  preedit_.cursor = preedit_.codes.size();
  preedit_.cursorShown = true;
  preedit_.underlined.clear();
  for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) {
      preedit_.cursor = codesBefore(attribute.start);
      preedit_.cursorShown = attribute.length != 0;
    } else if (attribute.type == QInputMethodEvent::TextFormat) {
      const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
      if (format.fontUnderline() || format.underlineStyle() != QTextCharFormat::NoUnderline)
        preedit_.underlined.push_back(
            {codesBefore(attribute.start), codesBefore(attribute.start + attribute.length)});
    }
  }
}

void TMemo::commitPreedit() {
  if (preedit_.codes.empty()) return;
  QGuiApplication::inputMethod()->commit();
  if (preedit_.codes.empty()) return;
  preedit_ = {};
  update();
}

std::optional<PreeditLines> TMemo::preeditLines() {
  if (preedit_.codes.empty()) return std::nullopt;
  const std::string& codes = text_.Codes();
  const std::size_t line = cursorLine();
  const auto rows = static_cast<std::size_t>(view().FullyVisibleLines()) + 1;
  const std::size_t topLine = view_.TopLine();
  // A preedit far above the view leaves what it shows as it is.
  if (line + rows < topLine || line > topLine + rows) return std::nullopt;
  // From the cursor's line to one line past the view's end.
  return PreeditLines(codes, wrap().LineAt(codes, line).start,
                      wrap().LineAt(codes, topLine + rows + 1).next, caret_.pos, preedit_.codes,
                      renderer().Advances(), wrapWidth());
}

std::optional<int> TMemo::preeditOffsetAt(QPoint point) {
  std::optional<PreeditLines> laid = preeditLines();
  const QRect area = textArea();
  if (!laid || point.y() < area.top()) return std::nullopt;
  // Below the text area's top, the view has a line at every height.
  const std::size_t line = *view().LineAtY(point.y());
  const std::size_t first = cursorLine();
  if (line < first) return std::nullopt;
  const std::size_t pos = CaretAtX(renderer().Advances(), laid->Codes(), laid->LineAt(line - first),
                                   std::int64_t{point.x() - area.left()} * 64)
                              .pos;
  const std::size_t start = laid->PreeditStart();
  if (pos < start || pos > start + preedit_.codes.size()) return std::nullopt;
  return static_cast<int>(pos - start);
}

Span TMemo::surrounding() const {
  // Within the paragraph that holds the cursor, and no further than a page
  // of text either way, so that a paragraph of megabytes costs no more.
  return text_.ParagraphAt(caret_.pos, kSurroundingCodes);
}

QVariant TMemo::inputMethodQuery(Qt::InputMethodQuery query) const {
  auto& self = const_cast<TMemo&>(*this);  // laying out lines is not a change
  const std::string_view codes = text_.Codes();
  const auto shown = [&](std::size_t from, std::size_t to) {
    return codepage::fromSingleByte(codes.substr(from, to - from));
  };
  switch (query) {
    case Qt::ImEnabled:
      return !readOnly_;
    case Qt::ImCursorRectangle:
      return self.cursorRect();
    case Qt::ImFont:
      return font();
    case Qt::ImHints:
      return static_cast<int>(Qt::ImhMultiLine);
    case Qt::ImSurroundingText: {
      const Span around = surrounding();
      return shown(around.start, around.end);
    }
    case Qt::ImCursorPosition:
      return shownDistance(codes, surrounding().start, caret_.pos);
    case Qt::ImAnchorPosition:
      // Where the anchor lies, in this paragraph or outside it.
      return shownDistance(codes, surrounding().start, anchor_);
    case Qt::ImAbsolutePosition:
      return text_.ShownOffset(caret_.pos);
    case Qt::ImCurrentSelection: {
      const Span selected = Selection();
      // Qt's text fields tell a line break in a selection as a paragraph separator.
      return shown(selected.start, std::min(selected.end, selected.start + kSurroundingCodes))
          .replace(u'\n', QChar::ParagraphSeparator);
    }
    case Qt::ImTextBeforeCursor: {
      // Whole paragraphs back to where a page of text is reached, as Qt's
      // text fields give; within a page more of a long paragraph.
      const std::size_t reach = caret_.pos - std::min(caret_.pos, kSurroundingCodes);
      return shown(text_.ParagraphAt(reach, kSurroundingCodes).start, caret_.pos);
    }
    case Qt::ImTextAfterCursor: {
      const std::size_t reach = std::min(codes.size(), caret_.pos + kSurroundingCodes);
      return shown(caret_.pos, text_.ParagraphAt(reach, kSurroundingCodes).end);
    }
    default:
      return QFrame::inputMethodQuery(query);
  }
}

}  // namespace quillmar::memo
