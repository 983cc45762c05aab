#include "TBitBtn.h"

#include <QStyle>

namespace quillmar::forms {
namespace {

struct KindLook {
  const char* caption;
  QStyle::StandardPixmap glyph;
};

KindLook lookOf(TBitBtnKind kind) {
  switch (kind) {
    case TBitBtnKind::bkOK:
      return {"OK", QStyle::SP_DialogOkButton};
    case TBitBtnKind::bkClose:
      return {"S&chließen", QStyle::SP_DialogCloseButton};
    case TBitBtnKind::bkRetry:
      return {"&Wiederholen", QStyle::SP_BrowserReload};
    case TBitBtnKind::bkNo:
      return {"&Nein", QStyle::SP_DialogNoButton};
    case TBitBtnKind::bkCustom:
      break;
  }
  return {"", QStyle::SP_CustomBase};
}

}  // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
  // Enter on a focused button presses it, as on any dialog button.
  setAutoDefault(true);
  connect(this, &QPushButton::clicked, this, [this] {
    emit OnClick();
    if (kind_ == TBitBtnKind::bkClose) window()->close();
  });
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  const KindLook look = lookOf(kind);
  // The style's icon brings its own greyed look for the disabled state.
  setIcon(kind == TBitBtnKind::bkCustom ? QIcon() : style()->standardIcon(look.glyph));
  setDefault(IsDefault());
  showCaption();
}

void TBitBtn::SetCaption(const QString& caption) {
  caption_ = caption;
  showCaption();
}

void TBitBtn::showCaption() {
  setText(caption_.isEmpty() ? QString::fromUtf8(lookOf(kind_).caption) : caption_);
}

}  // namespace quillmar::forms
