#pragma once

// Our memo beside Qt's own QPlainTextEdit, driven with the same events, so
// that what the Qt widget does is the expected value of every step. Both
// stand in one window, in the same font and size, and the Qt widget is set
// up as the memo is meant to behave: it wraps at its width, after spaces or
// anywhere in a word too long for a line, has no scroll bars and passes Tab
// on. A step is a string:
//
//   "t:text"          types text, character by character
//   "Ctrl+Shift+Left" any key with its modifiers, as QKeySequence writes it
//   "click:N" / "clickR:N"   a click into the left / right half of the
//                     character at shown offset N ("click:N@M" with the
//                     modifiers M, e.g. "click:3@Shift")
//   "dbl:N", "dblR:N", "triple:N"   double or triple click on character N
//   "drag:N-M"        press on character N, move to character M, release
//   "dbldrag:N-M", "tripledrag:N-M"   a double or triple click on character
//                     N whose last press moves on to character M
//   "middle:N"        a click of the middle button on character N
//   "dnd:N-M@M"       press on character N (in the selection), drag it to
//                     character M with modifiers M (Ctrl copies) and drop it
//   "dndedge:N-bottom" / "dndedge:N-top"   press on character N (in the
//                     selection), drag it to just within the view's bottom
//                     or top edge, straight below or above, hold it there
//                     for two seconds (of passTime's clock) and drop it there
//   "past:L"          a click past the end of visual line L (0 is the top)
//   "wheel:D@M"       a wheel turn of D eighths of a degree with modifiers M
//   "menu:Name"       the context menu's command Name ("Paste", "Delete", ...)
//   "im:PARTS"        one input method event (see InputMethodStep.h)
//   "focus:out", "focus:in"   the widget loses or takes the focus
//   "typed:C@M"       one key that carries the character C, pressed with the
//                     modifiers M (AltGr arrives as Ctrl+Alt on some systems)
//   "clip:text"       another program puts text (maybe none) on the clipboard
//   "dropin:N=text"   another program drags text over character N and drops
//                     it there, as far as the widget takes the drag
//   "reader:S-E=text" a screen reader replaces shown offsets S to E by text
//                     through the widget's accessible interface
//
// After every step the state of each widget is taken: what it shows, the
// cursor and anchor, the clipboard and (where the platform has one) the X
// PRIMARY selection, the offset at the top left of the view, the context
// menu's commands with whether each is enabled, the keys the widget passed
// on to its window, and whether it tells screen readers and input methods
// that it takes changes; where a table asks for it, also what the widget
// tells an input method.
//
// Both widgets are writable, or both read-only (MemoOracle::setReadOnly):
// Qt's then lets the keyboard select too, as the memo's read-only state does.

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHBoxLayout>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStyleHints>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "Accessibility.h"
#include "InputMethodStep.h"
#include "TMemo.h"
#include "TMemoTestSeam.h"

namespace quillmar::testing {

struct MemoState {
  QString text;
  int cursor = 0;
  int anchor = 0;
  QString clipboard;
  QString primary;
  int topOffset = 0;
  QStringList menu;         // "Name" or "Name (off)", in the menu's order
  QStringList passedOn;     // the keys that went on to the window
  QString changes;          // what screen readers and input methods hear of changes
  QStringList inputMethod;  // the input method's queries, where compared

  bool operator==(const MemoState&) const = default;
  // The fields in which this state differs from `qt`, each with both values.
  QString differences(const MemoState& qt) const {
    QStringList lines;
    const auto field = [&](const char* name, const QString& ours, const QString& theirs) {
      if (ours != theirs)
        lines << QStringLiteral("%1: memo %2, Qt %3").arg(QLatin1String(name), ours, theirs);
    };
    field("text", quoted(text), quoted(qt.text));
    field("cursor", QString::number(cursor), QString::number(qt.cursor));
    field("anchor", QString::number(anchor), QString::number(qt.anchor));
    field("clipboard", quoted(clipboard), quoted(qt.clipboard));
    field("primary", quoted(primary), quoted(qt.primary));
    field("top", QString::number(topOffset), QString::number(qt.topOffset));
    field("menu", menu.join(QStringLiteral(", ")), qt.menu.join(QStringLiteral(", ")));
    field("passed on", passedOn.join(QStringLiteral(", ")), qt.passedOn.join(QStringLiteral(", ")));
    field("changes", changes, qt.changes);
    field("input method", inputMethod.join(QStringLiteral("; ")),
          qt.inputMethod.join(QStringLiteral("; ")));
    return lines.join(QStringLiteral("\n   "));
  }
  static QString quoted(QString s) {
    s.replace(u'\n', QStringLiteral("\\n"));
    return u'"' + s + u'"';
  }
};

// The menu's commands by their plain names: no mnemonic, no shortcut.
inline QStringList menuStates(QMenu* menu) {
  QStringList states;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    QString name = action->text().section(u'\t', 0, 0).remove(u'&');
    states << (action->isEnabled() ? name : name + QStringLiteral(" (off)"));
  }
  return states;
}

inline QAction* menuCommand(QMenu* menu, const QString& name) {
  for (QAction* action : menu->actions()) {
    if (action->text().section(u'\t', 0, 0).remove(u'&') == name) return action;
  }
  qFatal("no menu command %s", qPrintable(name));
}

// Lets `ms` milliseconds pass for the timers that `root` and the objects
// within it have running, on a clock of the test's own: each runs out its
// interval after it was first seen, the earliest first, and runs its
// handler, which may start it or others anew. So a drag held outside the
// view scrolls by the same steps at the same pace, and a click's time for
// a double or triple click runs out, however busy the machine is.
inline void passTime(QObject* root, int ms) {
  QHash<int, qint64> due;  // by timer, when it runs out
  qint64 now = 0;
  for (;;) {
    QHash<int, qint64> running;
    QHash<int, QObject*> owners;
    QList<QObject*> objects = root->findChildren<QObject*>();
    objects.prepend(root);
    for (QObject* object : objects) {
      for (const QAbstractEventDispatcher::TimerInfo& timer :
           QAbstractEventDispatcher::instance()->registeredTimers(object)) {
        running.insert(timer.timerId, due.value(timer.timerId, now + timer.interval));
        owners.insert(timer.timerId, object);
      }
    }
    due = running;
    const auto next = std::min_element(due.cbegin(), due.cend());
    if (next == due.cend() || *next > ms) return;
    now = *next;
    const int id = next.key();
    due.remove(id);  // seen anew, with its interval from now, if it runs on
    QTimerEvent event(id);
    QCoreApplication::sendEvent(owners.value(id), &event);
  }
}

// The keys that reached the oracle's window, passed on by the widget they
// were sent to, since the state was last taken.
inline QStringList& passedOnKeys() {
  static QStringList keys;
  return keys;
}

class PassedOnKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && watched == parent()) {
      const auto* key = static_cast<QKeyEvent*>(event);
      passedOnKeys()
          << (key->key() == 0 || key->key() == Qt::Key_unknown
                  ? key->text()
                  : QKeySequence(key->keyCombination()).toString(QKeySequence::PortableText));
    }
    return false;
  }
};

// One of the two widgets under test, as the steps reach it.
class Subject {
 public:
  virtual ~Subject() = default;
  virtual QWidget* widget() = 0;
  // The widget that takes the mouse: Qt's scroll areas take it on their viewport.
  virtual QWidget* mouseTarget() { return widget(); }
  // Empties the widget as a program does, with no history to undo.
  virtual void clear() = 0;
  virtual MemoState state() = 0;
  virtual QMenu* contextMenu() = 0;
  // Where the character at shown offset `offset` is drawn, in the mouse target's coordinates.
  virtual QRect characterRect(int offset) = 0;
  // The offset shown at the top left of the view.
  virtual int topOffset() = 0;
  virtual bool readOnly() = 0;
  virtual void setReadOnly(bool readOnly) = 0;

  void fillCommon(MemoState& s) {
    s.passedOn = std::exchange(passedOnKeys(), {});
    const QAccessible::State access = QAccessible::queryAccessibleInterface(widget())->state();
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(widget(), &query);
    s.changes = QStringLiteral("%1editable, %2read-only, input methods %3")
                    .arg(access.editable ? "" : "not ", access.readOnly ? "" : "not ",
                         widget()->testAttribute(Qt::WA_InputMethodEnabled) &&
                                 query.value(Qt::ImEnabled).toBool()
                             ? "on"
                             : "off");
    s.clipboard = QGuiApplication::clipboard()->text();
    if (QGuiApplication::clipboard()->supportsSelection())
      s.primary = QGuiApplication::clipboard()->text(QClipboard::Selection);
    s.topOffset = topOffset();
    const std::unique_ptr<QMenu> menu(contextMenu());
    s.menu = menuStates(menu.get());
    if (comparesInputMethod) {
      // Qt's text field answers in its viewport's coordinates, as its characters are found.
      s.inputMethod = inputMethodState(widget(), characterRect(topOffset()).topLeft());
    }
  }

  bool comparesInputMethod = false;
};

class PlainSubject : public Subject {
 public:
  explicit PlainSubject(QPlainTextEdit* edit) : edit_(edit) {}
  QWidget* widget() override { return edit_; }
  void clear() override { edit_->clear(); }
  QWidget* mouseTarget() override { return edit_->viewport(); }
  MemoState state() override {
    MemoState s;
    s.text = edit_->toPlainText();
    s.cursor = edit_->textCursor().position();
    s.anchor = edit_->textCursor().anchor();
    fillCommon(s);
    return s;
  }
  QMenu* contextMenu() override { return edit_->createStandardContextMenu(); }
  QRect characterRect(int offset) override {
    QTextCursor at(edit_->document());
    at.setPosition(offset);
    const QRect caret = edit_->cursorRect(at);
    const QChar c = edit_->document()->characterAt(offset);
    const int width = edit_->fontMetrics().horizontalAdvance(c.isPrint() ? c : QChar(u' '));
    return QRect(caret.topLeft(), QSize(width, caret.height()));
  }
  int topOffset() override { return edit_->cursorForPosition(QPoint(1, 1)).position(); }
  bool readOnly() override { return edit_->isReadOnly(); }
  void setReadOnly(bool readOnly) override {
    edit_->setReadOnly(readOnly);
    // A read-only memo's text is selected by keys too.
    if (readOnly)
      edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }

 private:
  QPlainTextEdit* edit_;
};

class MemoSubject : public Subject {
 public:
  explicit MemoSubject(memo::TMemo* memo) : memo_(memo) {}
  QWidget* widget() override { return memo_; }
  void clear() override { memo_->Lines().Clear(); }
  QAccessibleTextInterface* accessible() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(memo_);
    if (!face || !face->textInterface()) qFatal("the memo has no accessible text");
    return face->textInterface();
  }
  MemoState state() override {
    MemoState s;
    s.text = memo::TMemoTestSeam(*memo_).ShownText();
    QAccessibleTextInterface* text = accessible();
    s.cursor = s.anchor = text->cursorPosition();
    if (text->selectionCount() > 0) {
      int start = 0;
      int end = 0;
      text->selection(0, &start, &end);
      s.anchor = s.cursor == start ? end : start;
    }
    fillCommon(s);
    return s;
  }
  QMenu* contextMenu() override { return memo_->CreateStandardContextMenu(); }
  QRect characterRect(int offset) override {
    const QRect onScreen = accessible()->characterRect(offset);
    return QRect(memo_->mapFromGlobal(onScreen.topLeft()), onScreen.size());
  }
  int topOffset() override { return accessible()->offsetAtPoint(memo_->mapToGlobal(QPoint(1, 1))); }
  bool readOnly() override { return memo_->ReadOnly(); }
  void setReadOnly(bool readOnly) override { memo_->SetReadOnly(readOnly); }

 private:
  memo::TMemo* memo_;
};

// The two widgets, and the steps that drive them.
class MemoOracle {
 public:
  MemoOracle() {
    forms::RegisterAccessibility();
    auto* layout = new QHBoxLayout(&window_);
    memo_ = new memo::TMemo(&window_);
    plain_ = new QPlainTextEdit(&window_);
    plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    plain_->setTabChangesFocus(true);
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(16);
    font.setBold(true);
    for (QWidget* w : {static_cast<QWidget*>(memo_), static_cast<QWidget*>(plain_)}) {
      w->setFont(font);
      w->setFixedSize(337, 417);
      layout->addWidget(w);
    }
    window_.installEventFilter(new PassedOnKeys(&window_));
    window_.show();
    QApplication::setActiveWindow(&window_);
    if (!QTest::qWaitForWindowActive(&window_)) qFatal("the oracle's window did not become active");
  }

  memo::TMemo* memo() { return memo_; }
  QPlainTextEdit* plain() { return plain_; }

  // Runs the steps on one widget, from `text` pasted in with the cursor
  // then at the start, and returns the state after each step.
  static QList<MemoState> run(Subject& subject, const QString& text, const QStringList& steps) {
    QWidget* w = subject.widget();
    w->setFocus(Qt::OtherFocusReason);
    subject.clear();
    const bool readOnly = subject.readOnly();
    subject.setReadOnly(false);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Home, Qt::ControlModifier);
    subject.setReadOnly(readOnly);
    passedOnKeys().clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Ablage"));
    if (QGuiApplication::clipboard()->supportsSelection())
      QGuiApplication::clipboard()->setText(QStringLiteral("Auswahl"), QClipboard::Selection);
    QList<MemoState> states;
    for (const QString& step : steps) {
      perform(subject, step);
      states << subject.state();
    }
    return states;
  }

  // Whether the states take in what each widget tells an input method.
  void setComparesInputMethod(bool compares) { comparesInputMethod_ = compares; }
  // Makes both widgets read-only, or both writable.
  void setReadOnly(bool readOnly) {
    MemoSubject(memo_).setReadOnly(readOnly);
    PlainSubject(plain_).setReadOnly(readOnly);
  }

  // Both widgets from the same start: the memo's states and Qt's.
  std::pair<QList<MemoState>, QList<MemoState>> runBoth(const QString& text,
                                                        const QStringList& steps) {
    MemoSubject memo(memo_);
    PlainSubject plain(plain_);
    memo.comparesInputMethod = plain.comparesInputMethod = comparesInputMethod_;
    auto ours = run(memo, text, steps);
    auto qts = run(plain, text, steps);
    return {ours, qts};
  }

  static void perform(Subject& subject, const QString& step) {
    QWidget* w = subject.widget();
    QWidget* mouse = subject.mouseTarget();
    const QString kind = step.section(u':', 0, 0);
    const QString arg = step.section(u':', 1);
    const QString where = arg.section(u'@', 0, 0);
    const Qt::KeyboardModifiers modifiers = modifiersOf(arg.section(u'@', 1));
    const auto pointAt = [&](const QString& offset, bool rightHalf) {
      const QRect r = subject.characterRect(offset.toInt());
      return QPoint(rightHalf ? r.left() + r.width() * 3 / 4 : r.left() + r.width() / 4,
                    r.center().y());
    };
    if (kind == QLatin1String("t") && step.startsWith(QLatin1String("t:"))) {
      for (const QChar c : step.mid(2)) {
        const auto key = c.isLetterOrNumber() && c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode())
                                                                    : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, w, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, key, QString(c), Qt::NoModifier);
      }
    } else if (kind == QLatin1String("click") || kind == QLatin1String("clickR")) {
      QTest::mouseClick(mouse, Qt::LeftButton, modifiers, pointAt(where, kind.endsWith(u'R')));
    } else if (kind == QLatin1String("dbl") || kind == QLatin1String("dblR")) {
      const QPoint p = pointAt(where, kind.endsWith(u'R'));
      QTest::mouseClick(mouse, Qt::LeftButton, modifiers, p);
      QTest::mouseDClick(mouse, Qt::LeftButton, modifiers, p);
    } else if (kind == QLatin1String("triple")) {
      const QPoint p = pointAt(where, false);
      QTest::mouseClick(mouse, Qt::LeftButton, modifiers, p);
      QTest::mouseDClick(mouse, Qt::LeftButton, modifiers, p);
      QTest::mouseClick(mouse, Qt::LeftButton, modifiers, p);
    } else if (kind == QLatin1String("drag")) {
      const QPoint from = pointAt(where.section(u'-', 0, 0), false);
      const QPoint to = pointAt(where.section(u'-', 1), false);
      QTest::mousePress(mouse, Qt::LeftButton, modifiers, from);
      QTest::mouseMove(mouse, (from + to) / 2);
      QTest::mouseMove(mouse, to);
      QTest::mouseRelease(mouse, Qt::LeftButton, modifiers, to);
    } else if (kind == QLatin1String("dbldrag") || kind == QLatin1String("tripledrag")) {
      const QPoint from = pointAt(where.section(u'-', 0, 0), false);
      const QPoint to = pointAt(where.section(u'-', 1), false);
      QTest::mouseClick(mouse, Qt::LeftButton, modifiers, from);
      QTest::mousePress(mouse, Qt::LeftButton, modifiers, from);
      sendDoubleClick(mouse, from, modifiers);
      if (kind == QLatin1String("tripledrag")) {
        QTest::mouseRelease(mouse, Qt::LeftButton, modifiers, from);
        QTest::mousePress(mouse, Qt::LeftButton, modifiers, from);
      }
      QTest::mouseMove(mouse, (from + to) / 2);
      QTest::mouseMove(mouse, to);
      QTest::mouseRelease(mouse, Qt::LeftButton, modifiers, to);
    } else if (kind == QLatin1String("middle")) {
      QTest::mouseClick(mouse, Qt::MiddleButton, modifiers, pointAt(where, false));
    } else if (kind == QLatin1String("dnd")) {
      dragAndDrop(w, mouse, pointAt(where.section(u'-', 0, 0), false),
                  pointAt(where.section(u'-', 1), false), modifiers);
    } else if (kind == QLatin1String("dndedge")) {
      const QPoint from = pointAt(where.section(u'-', 0, 0), false);
      const int y = where.section(u'-', 1) == QLatin1String("top") ? 10 : mouse->height() - 10;
      dragAndDrop(w, mouse, from, QPoint(from.x(), y), modifiers, 2000);
    } else if (kind == QLatin1String("past")) {
      const int line = where.toInt();
      const QRect first = subject.characterRect(subject.topOffset());
      const QPoint p(mouse->width() - 8, first.center().y() + line * first.height());
      QTest::mouseClick(mouse, Qt::LeftButton, modifiers, p);
    } else if (kind == QLatin1String("wheel")) {
      const QPoint p = mouse->rect().center();
      QWheelEvent wheel(p, mouse->mapToGlobal(p), QPoint(), QPoint(0, where.toInt()), Qt::NoButton,
                        modifiers, Qt::NoScrollPhase, false);
      QApplication::sendEvent(mouse, &wheel);
    } else if (kind == QLatin1String("typed")) {
      const QString c = step.mid(6, 1);
      const Qt::KeyboardModifiers held = modifiersOf(step.mid(8));
      QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, c, held);
      QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, c, held);
    } else if (kind == QLatin1String("clip")) {
      QGuiApplication::clipboard()->setText(arg);
    } else if (kind == QLatin1String("dropin")) {
      dropIn(mouse, pointAt(arg.section(u'=', 0, 0), false), arg.section(u'=', 1));
    } else if (kind == QLatin1String("reader")) {
      const QString span = arg.section(u'=', 0, 0);
      QAccessible::queryAccessibleInterface(w)->editableTextInterface()->replaceText(
          span.section(u'-', 0, 0).toInt(), span.section(u'-', 1).toInt(), arg.section(u'=', 1));
    } else if (kind == QLatin1String("menu")) {
      const std::unique_ptr<QMenu> menu(subject.contextMenu());
      menuCommand(menu.get(), where)->trigger();
    } else if (kind == QLatin1String("im")) {
      sendInputMethodEvent(w, arg);
    } else if (step == QLatin1String("focus:out")) {
      w->clearFocus();
    } else if (step == QLatin1String("focus:in")) {
      w->setFocus(Qt::OtherFocusReason);
    } else {
      const QKeyCombination key = QKeySequence::fromString(step, QKeySequence::PortableText)[0];
      QTest::keyClick(w, key.key(), key.keyboardModifiers());
    }
    QCoreApplication::processEvents();
  }

  // The double click event of a second press, as the platform sends it.
  static void sendDoubleClick(QWidget* target, QPoint at, Qt::KeyboardModifiers modifiers) {
    QMouseEvent event(QEvent::MouseButtonDblClick, at, target->mapTo(target->window(), at),
                      target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &event);
  }

  // A drag of the selection from `from` to `to` over `target`, a part of
  // `widget`. Once the drag has started, Qt runs a loop of its own until the
  // drop: the moves and the release that drop are queued before the press,
  // so that they arrive within it. The events reach the window, as the
  // platform's do, which passes them on to the widget under the pointer.
  // The drop is held `holdMs` at `to`, on the widget's clock (passTime).
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): from and to, in the drag's order
  static void dragAndDrop(QWidget* widget, QWidget* target, QPoint from, QPoint to,
                          Qt::KeyboardModifiers modifiers, int holdMs = 0) {
    QWindow* window = target->window()->windowHandle();
    const auto send = [=](QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
      const QPoint global = target->mapToGlobal(at);
      QMouseEvent event(type, window->mapFromGlobal(global), window->mapFromGlobal(global), global,
                        button, buttons, modifiers);
      QApplication::sendEvent(window, &event);
    };
    // A new press, not the third of a triple click.
    passTime(widget, QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    const QPoint start = from + QPoint(QApplication::startDragDistance() + 2, 0);
    QTimer::singleShot(0, target, [=] {
      for (const QPoint p : {start, (start + to) / 2, to, to})
        send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
      passTime(widget, holdMs);
      send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    });
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, start, Qt::NoButton, Qt::LeftButton);
    QCoreApplication::processEvents();
  }

  // Text from another program dragged over `at` and dropped there, as the
  // platform delivers it: on to the drop only where the widget takes the drag.
  static void dropIn(QWidget* target, QPoint at, const QString& text) {
    QMimeData data;
    data.setText(text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return;
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted()) return;
    QDropEvent drop(at, actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
  }

  static Qt::KeyboardModifiers modifiersOf(const QString& names) {
    Qt::KeyboardModifiers m;
    for (const QString& name : names.split(u'+', Qt::SkipEmptyParts)) {
      if (name == QLatin1String("Shift")) m |= Qt::ShiftModifier;
      if (name == QLatin1String("Ctrl")) m |= Qt::ControlModifier;
      if (name == QLatin1String("Alt")) m |= Qt::AltModifier;
      if (name == QLatin1String("Meta")) m |= Qt::MetaModifier;
    }
    return m;
  }

 private:
  QWidget window_;
  memo::TMemo* memo_ = nullptr;
  QPlainTextEdit* plain_ = nullptr;
  bool comparesInputMethod_ = false;
};

// The differences we keep on purpose: the ids of the table of them in
// docs/memo-differences.md.
inline QSet<QString> deliberateDifferences() {
  QFile table(QStringLiteral(QUILLMAR_SOURCE_DIR "/docs/memo-differences.md"));
  if (!table.open(QIODevice::ReadOnly)) qFatal("cannot read docs/memo-differences.md");
  const QString text = QString::fromUtf8(table.readAll());
  const qsizetype begin = text.indexOf(QLatin1String("<!-- memo differences -->"));
  const qsizetype end = text.indexOf(QLatin1String("<!-- end of memo differences -->"));
  if (begin < 0 || end < begin) qFatal("docs/memo-differences.md has no table of them");
  QSet<QString> ids;
  static const QRegularExpression row(QStringLiteral("^\\| `([a-z0-9-]+)` \\|"),
                                      QRegularExpression::MultilineOption);
  for (auto it = row.globalMatch(text.mid(begin, end - begin)); it.hasNext();)
    ids.insert(it.next().captured(1));
  return ids;
}

// Compares the memo with Qt step by step. A row that names a deliberate
// difference must still differ, so that the table never keeps a stale row.
inline void compareWithQt(MemoOracle& oracle, const QString& text, const QStringList& steps,
                          const QString& allowed = {}) {
  const auto [ours, qts] = oracle.runBoth(text, steps);
  qsizetype differs = -1;
  for (qsizetype i = 0; i < steps.size() && differs < 0; ++i) {
    if (!(ours[i] == qts[i])) differs = i;
  }
  if (!allowed.isEmpty()) {
    QVERIFY2(deliberateDifferences().contains(allowed),
             qPrintable(QStringLiteral("%1 is not in the table of differences").arg(allowed)));
    QVERIFY2(differs >= 0,
             qPrintable(QStringLiteral("the memo now behaves as Qt does: take %1 out of the "
                                       "table of differences")
                            .arg(allowed)));
    return;
  }
  if (differs >= 0) {
    const QString message = QStringLiteral("after step %1 (%2):\n   %3")
                                .arg(differs + 1)
                                .arg(steps[differs], ours[differs].differences(qts[differs]));
    QFAIL(qPrintable(message));
  }
}

}  // namespace quillmar::testing
