// The memo's context menu: Qt's own commands of a text field, as the
// application translates them, and after them the actions the memo's owner
// added.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <new>

#include "MemoClipboard.h"
#include "OutOfMemory.h"
#include "TMemo.h"

namespace quillmar::memo {
namespace {

using Key = QKeySequence::StandardKey;

}  // namespace

QMenu* TMemo::CreateStandardContextMenu() {
  // Qt's own texts for a text field's menu, as the application translates them.
  const auto label = [](const char* text, Key key) {
    return QCoreApplication::translate("QWidgetTextControl", text) + u'\t' +
           QKeySequence(key).toString(QKeySequence::NativeText);
  };
  // A command from the menu runs outside the memo's own events: one that
  // runs out of memory is caught here, before it reaches Qt's code.
  const auto guarded = [this](auto command) {
    return [this, command] {
      try {
        command();
      } catch (const std::bad_alloc&) {
        ui::ReportOutOfMemory(window(), ui::OutOfMemoryOutcome::Aborted);
      }
    };
  };
  const bool selected = hasSelection();
  auto* menu = new QMenu(this);
  // Read-only, as Qt's read-only text field: Copy and Select All alone.
  if (!readOnly_) {
    menu->addAction(label("&Undo", Key::Undo), this, guarded([this] { Undo(); }))
        ->setEnabled(text_.CanUndo());
    menu->addAction(label("&Redo", Key::Redo), this, guarded([this] { Redo(); }))
        ->setEnabled(text_.CanRedo());
    menu->addSeparator();
    menu->addAction(label("Cu&t", Key::Cut), this, guarded([this] { CutToClipboard(); }))
        ->setEnabled(selected);
  }
  menu->addAction(label("&Copy", Key::Copy), this, guarded([this] { CopyToClipboard(); }))
      ->setEnabled(selected);
  if (!readOnly_) {
    menu->addAction(label("&Paste", Key::Paste), this, guarded([this] { PasteFromClipboard(); }))
        ->setEnabled(CanPaste(QClipboard::Clipboard));
    menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Delete"), this,
                    guarded([this] {
                      if (hasSelection()) edit(Selection().start, Selection().end, {});
                    }))
        ->setEnabled(selected);
  }
  menu->addSeparator();
  menu->addAction(label("Select All", Key::SelectAll), this, guarded([this] { SelectAll(); }))
      ->setEnabled(text_.Size() > 0);
  return menu;
}

void TMemo::contextMenuEvent(QContextMenuEvent* event) {
  // As Qt's text field opens it: the menu does not wait, and it goes when it
  // closes, or with the memo should that go first.
  QMenu* menu = CreateStandardContextMenu();
  // The commands the owner gave the memo (QWidget::addAction) follow its own.
  if (!actions().isEmpty()) {
    menu->addSeparator();
    menu->addActions(actions());
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace quillmar::memo
