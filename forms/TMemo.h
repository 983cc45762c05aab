#pragma once

#include <QPlainTextEdit>
#include <string>
#include <string_view>

namespace quillmar::forms {

class TMemo;

// The lines of a memo, as the window's commands use them.
class TStrings {
 public:
  explicit TStrings(TMemo& memo) : memo_(memo) {}
  void Clear();
  // Appends one line and its line break; the line is taken as single-byte text.
  void Add(std::string_view line);

 private:
  TMemo& memo_;
};

// A multi-line text field holding single-byte text. It wraps at its width,
// has no scroll bars, passes Tab on to the next control and keeps Enter and
// Escape to itself. Copy and paste carry the text losslessly.
class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemo(QWidget* parent = nullptr);

  std::string Text() const;
  TStrings& Lines() { return lines_; }

 signals:
  void OnChange();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  TStrings lines_{*this};
};

}  // namespace quillmar::forms
