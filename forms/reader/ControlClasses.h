#pragma once

// The table of control classes a form description may name, and for each the
// properties it may set and the events it may bind, each event with the
// exact parameters its handler takes. Anything not in the table is an error
// when read.

#include <QDir>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "FormDescription.h"

class QWidget;

namespace quillmar::forms {

// Sets one property on a widget of the class it is registered for; throws
// std::invalid_argument for a value it cannot take. Relative file names are
// taken from `descriptionDir`, the folder of the description.
using PropertySetter =
    std::function<void(QWidget& widget, const FormValue& value, const QDir& descriptionDir)>;

using Properties = std::vector<std::pair<QString, PropertySetter>>;

// Sets a property whose value names another control of the window.
using ReferenceSetter = std::function<void(QWidget& widget, QWidget& control)>;

struct ControlClass {
  std::function<QWidget*(QWidget* parent)> create;
  // In the order they are set, whatever the order of the description: a
  // radio group's items before the index that picks one.
  Properties properties;
  // Each event as the signal that raises it: "OnKeyPress(std::uint8_t&)".
  QStringList events;
  // Set once every control of the window is built.
  std::vector<std::pair<QString, ReferenceSetter>> references;

  // The index of a property in `properties`, or -1.
  int PropertyIndex(const QString& name) const;
  // The signature of an event, or an empty string.
  QString EventSignature(const QString& name) const;
  // The setter of a property that names a control, or nullptr.
  const ReferenceSetter* Reference(const QString& name) const;
};

// A control class by name, or nullptr where none is registered.
const ControlClass* FindControlClass(const QString& className);

// The properties of the window itself.
const ControlClass& FormClass();

}  // namespace quillmar::forms
