#include "ReadOnlyMemo.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>

#include "TMemo.h"

namespace quillmar {
namespace {

bool ReadsOnly(const QKeyEvent& key) {
  if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll)) return true;
  switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return true;
    default:
      return false;
  }
}

class ReadOnly : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* memo = static_cast<memo::TMemo*>(watched);
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
          if (auto* dialog = qobject_cast<QDialog*>(memo->window())) dialog->reject();
          return true;
        }
        return !ReadsOnly(*key);
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
        // The middle button would paste X's selection.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
      case QEvent::InputMethod:
      case QEvent::ContextMenu:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

void MakeReadOnly(memo::TMemo& memo) {
  memo.installEventFilter(new ReadOnly(&memo));
  memo.setAcceptDrops(false);
  memo.setAttribute(Qt::WA_InputMethodEnabled, false);
}

}  // namespace quillmar
