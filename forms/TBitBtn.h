#pragma once

#include <QPushButton>

namespace quillmar::forms {

// What a button's kind gives it besides its glyph.
enum class TBitBtnKind { bkCustom, bkOK, bkClose, bkRetry, bkNo };

// A push button of a stock kind: the kind brings a caption (used while the
// button has none of its own), a glyph, and a role: bkOK is the window's
// default button (Enter), bkNo a cancel button (Escape), and bkClose closes
// the window that holds it.
class TBitBtn : public QPushButton {
  Q_OBJECT

 public:
  explicit TBitBtn(QWidget* parent = nullptr);

  void SetKind(TBitBtnKind kind);
  void SetCaption(const QString& caption);

  bool IsDefault() const { return kind_ == TBitBtnKind::bkOK; }
  bool IsCancel() const { return kind_ == TBitBtnKind::bkNo; }

 signals:
  void OnClick();

 private:
  void showCaption();

  TBitBtnKind kind_ = TBitBtnKind::bkCustom;
  QString caption_;
};

}  // namespace quillmar::forms
