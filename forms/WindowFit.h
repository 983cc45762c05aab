#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <memory>

class QScreen;
class QWidget;

namespace quillmar::forms {

class FormScale;
class FrameExtents;

// Keeps a top-level window whole on its screen's free area, its frame and
// title bar included. When the window first shows, it is laid out at its
// design size (its size then), or smaller in proportion where that does not
// fit (FormScale), and placed, moved just enough to fit. The window
// manager's frame is known only once it has framed the window: until then
// the fit goes by a guess, and is made again by the real frame as soon as
// that is known, before the user can have moved the window.
class WindowFit : public QObject {
 public:
  enum class Placement {
    AsGiven,     // the frame's top left where the window was placed before it showed
    OverParent,  // centred over the window it belongs to, as dialogs open
  };

  WindowFit(QWidget& window, Placement placement);
  ~WindowFit() override;

  // The window manager's frame around the window, once it is known.
  QMargins Frame() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void firstShown();
  // The screen the window goes to: its parent's, or the one where it was placed.
  QScreen* screen() const;
  QMargins guessedFrame() const;
  void framedAsQtSays();
  void framed(QMargins frame);
  void fit(QMargins frame);

  QWidget& window_;
  Placement placement_;
  std::unique_ptr<FormScale> scale_;  // the design, taken when the window first shows
  QPoint given_;                      // where the window was placed before it showed
  QMargins fittedFrame_;              // the frame the window was last fitted with
  FrameExtents* extents_ = nullptr;   // the window handle's child, on X11
  bool shown_ = false;
  bool framed_ = false;
};

}  // namespace quillmar::forms
