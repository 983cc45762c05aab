// Prints where the form description puts the controls named, as the form
// reader reads it, in the pixels of the window's client area (a control's
// own place plus its parents'), where the window opens at its designed
// size. The scripts that drive the real window click where this says.
//
//   control_places NAME...          one line "LEFT TOP WIDTH HEIGHT" a name;
//                                   the form's own name gives its client area
//   control_places --text NAME      "X ADVANCE Y" of a text field: where the
//                                   first character of its first line starts,
//                                   the width of a character, the middle of
//                                   that line
//   control_places --item NAME N    "X Y", the middle of the indicator of
//                                   item N of a radio group
//
// The last two build the control as the form reader does, with the
// properties the description gives it, and measure it as Qt lays it out.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "../FormIntegers.h"
#include "ControlClasses.h"
#include "FormDescription.h"

namespace {

using quillmar::forms::FormObject;
using quillmar::testing::IntegerOf;

struct Rect {
  long long left = 0, top = 0, width = 0, height = 0;
};

struct Found {
  const FormObject* control;
  Rect rect;
};

// The control `name` below `parent`, whose client area lies at (x, y) in the window's.
std::optional<Found> find(const FormObject& parent, const QString& name, long long x, long long y) {
  for (const FormObject& child : parent.children) {
    const Rect rect{x + IntegerOf(child, u"Left"), y + IntegerOf(child, u"Top"),
                    IntegerOf(child, u"Width"), IntegerOf(child, u"Height")};
    if (child.name == name) return Found{&child, rect};
    if (auto inside = find(child, name, rect.left, rect.top)) return inside;
  }
  return std::nullopt;
}

Found findOrThrow(const FormObject& form, const char* name) {
  const QString wanted = QString::fromUtf8(name);
  if (form.name == wanted) {
    return {&form, {0, 0, IntegerOf(form, u"ClientWidth"), IntegerOf(form, u"ClientHeight")}};
  }
  if (auto found = find(form, wanted, 0, 0)) return *found;
  throw std::runtime_error(std::string("no control ") + name + " in " QUILLMAR_FORM);
}

// The control as the form reader builds it, with its described properties,
// laid out at its size.
std::unique_ptr<QWidget> build(const Found& found) {
  const auto* kind = quillmar::forms::FindControlClass(found.control->className);
  if (!kind) throw std::runtime_error("no control class " + found.control->className.toStdString());
  std::unique_ptr<QWidget> widget(kind->create(nullptr));
  const QDir folder = QFileInfo(QStringLiteral(QUILLMAR_FORM)).dir();
  for (const auto& [name, set] : kind->properties) {
    if (const auto* value = quillmar::forms::FindProperty(*found.control, name)) {
      set(*widget, *value, folder);
    }
  }
  widget->setAttribute(Qt::WA_DontShowOnScreen);
  widget->setGeometry(0, 0, static_cast<int>(found.rect.width),
                      static_cast<int>(found.rect.height));
  widget->show();
  QApplication::processEvents();
  return widget;
}

void printText(const Found& found) {
  const auto widget = build(found);
  const QRect caret = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const double advance = QFontMetricsF(widget->font()).horizontalAdvance(QLatin1Char('M'));
  std::printf("%lld %.3f %lld\n", found.rect.left + caret.center().x(), advance,
              found.rect.top + caret.center().y());
}

void printItem(const Found& found, int item) {
  const auto widget = build(found);
  const auto buttons = widget->findChildren<QRadioButton*>();
  if (item < 0 || item >= buttons.size()) throw std::runtime_error("no such item");
  const QRadioButton& button = *buttons[item];
  QStyleOptionButton option;
  option.initFrom(&button);
  const QRect indicator =
      button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
  const QPoint middle = button.mapTo(widget.get(), indicator.center());
  std::printf("%lld %lld\n", found.rect.left + middle.x(), found.rect.top + middle.y());
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: control_places NAME... | --text NAME | --item NAME N\n");
    return 2;
  }
  try {
    const FormObject form = quillmar::forms::ReadFormDescription(QStringLiteral(QUILLMAR_FORM));
    const std::string mode = argv[1];
    if (mode == "--text" || mode == "--item") {
      if (argc != (mode == "--text" ? 3 : 4)) throw std::runtime_error("wrong number of arguments");
      // Measured apart from any display, in the fonts the display would show.
      qputenv("QT_QPA_PLATFORM", "offscreen");
      // Its notes on what an offscreen window cannot do are no measure.
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
          std::fprintf(stderr, "%s\n", qPrintable(text));
      });
      QApplication app(argc, argv);
      const Found found = findOrThrow(form, argv[2]);
      if (mode == "--text") {
        printText(found);
      } else {
        printItem(found, std::atoi(argv[3]));
      }
      return 0;
    }
    for (int i = 1; i < argc; ++i) {
      const Rect rect = findOrThrow(form, argv[i]).rect;
      std::printf("%lld %lld %lld %lld\n", rect.left, rect.top, rect.width, rect.height);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "control_places: %s\n", error.what());
    return 1;
  }
  return 0;
}
