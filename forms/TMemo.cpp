#include "TMemo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "SingleByteText.h"

namespace quillmar::forms {
namespace {

// Shows the pictures that stand for control codes in a regular, grey face:
// the fonts that have these pictures have no bold one, and the grey tells
// them from the text's own characters.
class ControlCodePainter : public QSyntaxHighlighter {
 public:
  explicit ControlCodePainter(QTextDocument* document) : QSyntaxHighlighter(document) {
    format_.setFontWeight(QFont::Normal);
    format_.setForeground(Qt::darkGray);
  }

 protected:
  void highlightBlock(const QString& text) override {
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (standsForControlCode(text[i])) setFormat(static_cast<int>(i), 1, format_);
    }
  }

 private:
  static bool standsForControlCode(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x2400 && u <= 0x2421) || (u >= 0x80 && u < 0xA0);
  }

  QTextCharFormat format_;
};

}  // namespace

void TStrings::Clear() { memo_.clear(); }

void TStrings::Add(std::string_view line) {
  // A memo's text ends each added line with a break; text typed without a
  // final break gets one first, so the new line starts on a line of its own.
  QTextCursor cursor(memo_.document());
  cursor.movePosition(QTextCursor::End);
  QString shown;
  if (!cursor.block().text().isEmpty()) shown += u'\n';
  shown += fromSingleByte(line);
  shown += u'\n';
  cursor.insertText(shown);
}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  new ControlCodePainter(document());
  connect(this, &QPlainTextEdit::textChanged, this, &TMemo::OnChange);
}

std::string TMemo::Text() const {
  // The raw text keeps no-break spaces, which toPlainText() would turn into spaces.
  return toSingleByte(document()->toRawText());
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();  // a memo keeps Escape; it does not reach the window's cancel button
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

QMimeData* TMemo::createMimeDataFromSelection() const {
  // Plain text only, taken raw, so that every code survives a copy.
  QString selected = textCursor().selectedText();
  selected.replace(QChar::ParagraphSeparator, u'\n');
  auto* data = new QMimeData;
  data->setText(selected);
  return data;
}

bool TMemo::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void TMemo::insertFromMimeData(const QMimeData* source) {
  // Pasted text is shown as the memo holds it: line breaks of any kind become
  // the memo's own, and characters outside the code page become '?'.
  insertPlainText(fromSingleByte(toSingleByte(source->text())));
  ensureCursorVisible();
}

}  // namespace quillmar::forms
