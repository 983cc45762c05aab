#include "TEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QValidator>
#include <limits>

#include "SingleByteText.h"
#include "TypedText.h"

namespace quillmar::forms {
namespace {

constexpr std::uint8_t kBackspace = 8;

// Holds the field to what it reads: every character that reaches it, typed,
// pasted, dropped or set, becomes the character of its code, '?' where the
// code page has none, and a line break the two pictures of CR LF.
class SingleByteLine : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& pos) const override {
    const QString shown = codepage::fromSingleByteLine(codepage::toSingleByte(input));
    if (shown != input) {
      pos = static_cast<int>(codepage::toSingleByte(QStringView(input).left(pos)).size());
      input = shown;
    }
    return Acceptable;
  }
};

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  // The field has no length limit of its own; Qt's default would cut at 32767.
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(new SingleByteLine(this));
  connect(this, &QLineEdit::textChanged, this, &TEdit::OnChange);
}

std::string TEdit::Text() const { return codepage::toSingleByte(text()); }

void TEdit::SetText(std::string_view text) {
  const QString shown = codepage::fromSingleByteLine(text);
  if (shown != this->text()) setText(shown);
}

std::uint8_t TEdit::pressKey(std::uint8_t key) {
  emit OnKeyPress(key);
  return key;
}

QString TEdit::filterTyped(QStringView typed) {
  std::string kept;
  for (const char c : codepage::toSingleByte(typed)) {
    const std::uint8_t key = pressKey(static_cast<std::uint8_t>(c));
    if (key != 0) kept += static_cast<char>(key);
  }
  return codepage::fromSingleByteLine(kept);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::KeypadModifier)) {
    const std::uint8_t key = pressKey(kBackspace);
    if (key == kBackspace) {
      QLineEdit::keyPressEvent(event);
    } else if (key != 0) {
      insert(codepage::fromSingleByteLine(std::string(1, static_cast<char>(key))));
    }
    return;
  }
  if (!memo::IsTypedText(*event)) {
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
