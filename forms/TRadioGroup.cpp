#include "TRadioGroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "CaptionName.h"

namespace quillmar::forms {

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) { new QVBoxLayout(this); }

void TRadioGroup::SetCaption(const QString& caption) {
  setTitle(caption);
  setAccessibleName(CaptionName(caption));
}

void TRadioGroup::SetItems(const QStringList& items) {
  const int checked = ItemIndex();
  qDeleteAll(buttons_);
  buttons_.clear();
  for (const QString& item : items) {
    auto* button = new QRadioButton(item, this);
    layout()->addWidget(button);
    buttons_.append(button);
  }
  SetItemIndex(checked);
}

int TRadioGroup::ItemIndex() const {
  for (int i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i]->isChecked()) return i;
  }
  return -1;
}

void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < buttons_.size()) {
    buttons_[index]->setChecked(true);
    return;
  }
  // Auto-exclusive buttons refuse to uncheck the last checked one by themselves.
  for (QRadioButton* button : buttons_) {
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
}

QRadioButton* TRadioGroup::FocusButton() const {
  const int checked = ItemIndex();
  if (checked >= 0) return buttons_[checked];
  return buttons_.isEmpty() ? nullptr : buttons_.front();
}

}  // namespace quillmar::forms
