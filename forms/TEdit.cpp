#include "TEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <limits>

#include "SingleByteText.h"

namespace quillmar::forms {
namespace {

constexpr std::uint8_t kBackspace = 8;

// Whatever a line edit would insert as text is a typed character. Ctrl
// shortcuts (Ctrl+C, Ctrl+V, ...) are not, the dialog keys (Enter, Escape,
// Tab) carry no printable text, and mnemonics (Alt+K) never get this far.
bool isTypedText(const QKeyEvent& event) {
  const auto modifiers = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (modifiers == Qt::ControlModifier) return false;
  const QString text = event.text();
  return !text.isEmpty() && text.front().isPrint();
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  // The field has no length limit of its own; Qt's default would cut at 32767.
  setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QLineEdit::textChanged, this, &TEdit::OnChange);
}

std::string TEdit::Text() const { return toSingleByte(text()); }

void TEdit::SetText(std::string_view text) {
  const QString shown = fromSingleByte(text);
  if (shown != this->text()) setText(shown);
}

std::uint8_t TEdit::pressKey(std::uint8_t key) {
  emit OnKeyPress(key);
  return key;
}

QString TEdit::filterTyped(QStringView typed) {
  std::string kept;
  for (const char c : toSingleByte(typed)) {
    const std::uint8_t key = pressKey(static_cast<std::uint8_t>(c));
    if (key != 0) kept += static_cast<char>(key);
  }
  return fromSingleByte(kept);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::KeypadModifier)) {
    const std::uint8_t key = pressKey(kBackspace);
    if (key == kBackspace) {
      QLineEdit::keyPressEvent(event);
    } else if (key != 0) {
      insert(fromSingleByte(std::string(1, static_cast<char>(key))));
    }
    return;
  }
  if (!isTypedText(*event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString kept = filterTyped(event->text());
  if (!kept.isEmpty()) insert(kept);
  event->accept();
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(filterTyped(event->commitString()), event->replacementStart(),
                           event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
}

}  // namespace quillmar::forms
