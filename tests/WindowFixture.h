#pragma once

// The main window as the program builds it, with its controls found by name.

#include <QApplication>
#include <QTest>
#include <memory>

#include "Unit1.h"

// Single-byte texts print as bytes, so that a failed comparison shows them.
namespace QTest {
template <>
inline char* toString(const std::string& text) {
  return toPrettyCString(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace QTest

namespace quillmar::testing {

// Types any text key by key, as a keyboard with those characters would.
inline void typeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    const auto key = c.isLetterOrNumber() && c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode())
                                                                : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
  }
}

struct Window {
  Window() {
    form->show();
    QApplication::setActiveWindow(form.get());
    // Focus and keys behave as a user meets them only in the active window.
    if (!QTest::qWaitForWindowActive(form.get())) qFatal("the window did not become active");
  }

  template <typename Control>
  Control* find(const char* name) const {
    auto* control = form->findChild<Control*>(QLatin1String(name));
    if (!control) qFatal("no control %s", name);
    return control;
  }

  std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
  memo::TMemo* Memo1 = find<memo::TMemo>("Memo1");
  memo::TMemo* Memo2 = find<memo::TMemo>("Memo2");
  forms::TEdit* Edit1 = find<forms::TEdit>("Edit1");
  forms::TRadioGroup* RadioGroup1 = find<forms::TRadioGroup>("RadioGroup1");
  forms::TBitBtn* BitBtn1 = find<forms::TBitBtn>("BitBtn1");
  forms::TBitBtn* BitBtn2 = find<forms::TBitBtn>("BitBtn2");
  forms::TBitBtn* BitBtn3 = find<forms::TBitBtn>("BitBtn3");
  forms::TBitBtn* BitBtn4 = find<forms::TBitBtn>("BitBtn4");
  forms::TBitBtn* BitBtn5 = find<forms::TBitBtn>("BitBtn5");
  forms::TBitBtn* BitBtn6 = find<forms::TBitBtn>("BitBtn6");
};

}  // namespace quillmar::testing
