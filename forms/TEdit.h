#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillmar::forms {

// A one-line text field holding single-byte text, which shows every code as
// one character (a line break as the pictures of CR and LF) and reads back
// exactly what it shows. Every character that the user brings in, typed,
// committed by an input method, pasted or dropped, passes OnKeyPress first,
// one at a time as if typed: a handler may change the code, or set it to 0
// to discard it. Text the program sets does not.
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
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Passes one typed code through OnKeyPress: the code to insert, 0 for none.
  std::uint8_t pressKey(std::uint8_t key);
  // Passes each typed character through OnKeyPress and returns what is left to insert.
  QString filterTyped(QStringView typed);
  // Pastes from the clipboard, or from X's PRIMARY selection, through OnKeyPress.
  void pasteFiltered(QClipboard::Mode mode);
};

}  // namespace quillmar::forms
