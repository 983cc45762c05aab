#pragma once

#include <QList>
#include <QWidget>

namespace quillmar::forms {

class TBitBtn;

// A window built from a form description. It gives the keyboard its dialog
// rules: Tab and Shift+Tab follow the controls' tab orders parent by parent,
// Enter presses the default button, Escape the first cancel button, and the
// first control in tab order takes the focus when the window first shows.
// The window opens where its description places it, its frame moved just
// enough to fit the screen's free area if it would not; where even its size
// does not fit (a small screen, a large display scale), it is laid out
// smaller in proportion, so that every control stays on the screen
// (WindowFit).
class TForm : public QWidget {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr);
  ~TForm() override;

  // The widgets that Tab visits, in order, whether or not they can take the
  // focus right now.
  QList<QWidget*> TabStops() const;

 protected:
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  TBitBtn* firstButton(bool (TBitBtn::*role)() const) const;
  bool focusFirst();

  bool shown_ = false;
};

}  // namespace quillmar::forms
