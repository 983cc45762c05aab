#pragma once

// The controls that only hold others or show a caption.

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "CaptionName.h"

namespace quillmar::forms {

// A plain panel with a raised bevel.
class TPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent = nullptr) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
  }
};

// A framed group with a caption, which is also its name for a screen
// reader (Qt would give an inner group its outer group's title).
class TGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit TGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
  void SetCaption(const QString& caption) {
    setTitle(caption);
    setAccessibleName(CaptionName(caption));
  }
};

// A caption on its own; with a FocusControl, that control's label, which a
// screen reader speaks as its name and whose mnemonic focuses it.
class TStaticText : public QLabel {
  Q_OBJECT

 public:
  explicit TStaticText(QWidget* parent = nullptr) : QLabel(parent) { setTextFormat(Qt::PlainText); }
};

}  // namespace quillmar::forms
