#pragma once

// Reading a description's values as the types that properties take. Each
// function throws std::invalid_argument naming what it expected.

#include <QColor>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "DesignColours.h"
#include "FormDescription.h"

namespace quillmar::forms {

int ToInteger(const FormValue& value, int min, int max);
QString ToText(const FormValue& value);
bool ToBoolean(const FormValue& value);
QStringList ToStringList(const FormValue& value);
DesignColour ToColor(const FormValue& value);

// An identifier out of a fixed set of names, each standing for one value.
template <typename T>
T ToChoice(const FormValue& value, std::initializer_list<std::pair<const char*, T>> choices);

// A set of identifiers, each from a fixed set of names.
QStringList ToSet(const FormValue& value, const QStringList& allowed);

[[noreturn]] void ThrowExpected(const QString& what, const FormValue& value);

template <typename T>
T ToChoice(const FormValue& value, std::initializer_list<std::pair<const char*, T>> choices) {
  QStringList names;
  if (value.kind == FormValue::Kind::Identifier) {
    for (const auto& [name, choice] : choices) {
      if (value.text == QLatin1String(name)) return choice;
    }
  }
  for (const auto& choice : choices) names.append(QLatin1String(choice.first));
  ThrowExpected(names.join(QStringLiteral(", ")), value);
}

}  // namespace quillmar::forms
