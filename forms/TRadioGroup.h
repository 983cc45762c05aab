#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace quillmar::forms {

// A framed, captioned group of radio buttons in one column; ItemIndex is the
// checked one, -1 for none.
class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit TRadioGroup(QWidget* parent = nullptr);

  // The caption, which is also the group's name for a screen reader.
  void SetCaption(const QString& caption);

  void SetItems(const QStringList& items);
  int ItemIndex() const;
  void SetItemIndex(int index);
  int ItemCount() const { return static_cast<int>(buttons_.size()); }

  // The button that takes the focus when the group is reached by Tab.
  QRadioButton* FocusButton() const;

 private:
  QList<QRadioButton*> buttons_;
};

}  // namespace quillmar::forms
