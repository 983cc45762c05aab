#pragma once

// The table of control classes a form description may name, and for each the
// properties it may set. Anything not in the table is an error when read.

#include <QDir>
#include <QString>
#include <functional>
#include <map>

#include "FormDescription.h"

class QWidget;

namespace quillmar::forms {

// Sets one property on a widget of the class it is registered for; throws
// std::invalid_argument for a value it cannot take. Relative file names are
// taken from `descriptionDir`, the folder of the description.
using PropertySetter =
    std::function<void(QWidget& widget, const FormValue& value, const QDir& descriptionDir)>;

struct ControlClass {
  std::function<QWidget*(QWidget* parent)> create;
  std::map<QString, PropertySetter> properties;
};

// A control class by name, or nullptr where none is registered.
const ControlClass* FindControlClass(const QString& className);

// The properties of the window itself.
const ControlClass& FormClass();

}  // namespace quillmar::forms
