#pragma once

#include <QLineEdit>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillmar::forms {

// A one-line text field holding single-byte text, which shows every code as
// one character (a line break as the pictures of CR and LF) and reads back
// exactly what it shows. Every typed character, from the keyboard or
// committed by an input method, passes OnKeyPress first: a handler may
// change the code, or set it to 0 to discard it. Pasted text does not.
class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  std::string Text() const;
  // Raises OnChange only when the text really changes.
  void SetText(std::string_view text);

 signals:
  void OnChange();
  void OnKeyPress(std::uint8_t& Key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // Passes one typed code through OnKeyPress: the code to insert, 0 for none.
  std::uint8_t pressKey(std::uint8_t key);
  // Passes each typed character through OnKeyPress and returns what is left to insert.
  QString filterTyped(QStringView typed);
};

}  // namespace quillmar::forms
