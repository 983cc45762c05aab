#include "PropertyValues.h"

#include <stdexcept>

namespace quillmar::forms {
namespace {

QString shown(const FormValue& value) {
  switch (value.kind) {
    case FormValue::Kind::Integer:
      return QString::number(value.integer);
    case FormValue::Kind::String:
      return QStringLiteral("'%1'").arg(value.text);
    case FormValue::Kind::Identifier:
      return value.text;
    case FormValue::Kind::Set:
      return QStringLiteral("[%1]").arg(value.items.join(QStringLiteral(", ")));
    case FormValue::Kind::StringList:
      return QStringLiteral("a list of strings");
  }
  return {};
}

}  // namespace

void ThrowExpected(const QString& what, const FormValue& value) {
  throw std::invalid_argument(
      QStringLiteral("expected %1, found %2").arg(what, shown(value)).toStdString());
}

int ToInteger(const FormValue& value, int min, int max) {
  if (value.kind != FormValue::Kind::Integer || value.integer < min || value.integer > max) {
    ThrowExpected(QStringLiteral("a whole number from %1 to %2").arg(min).arg(max), value);
  }
  return static_cast<int>(value.integer);
}

QString ToText(const FormValue& value) {
  if (value.kind != FormValue::Kind::String) ThrowExpected(QStringLiteral("a string"), value);
  return value.text;
}

bool ToBoolean(const FormValue& value) {
  return ToChoice<bool>(value, {{"True", true}, {"False", false}});
}

QStringList ToStringList(const FormValue& value) {
  if (value.kind != FormValue::Kind::StringList) {
    ThrowExpected(QStringLiteral("a list of strings"), value);
  }
  return value.items;
}

DesignColour ToColor(const FormValue& value) {
  // The system colours follow the desktop's palette, as they did on the
  // platform the names come from.
  return ToChoice<DesignColour>(value, {{"clBlack", {QColor(0x00, 0x00, 0x00)}},
                                        {"clMaroon", {QColor(0x80, 0x00, 0x00)}},
                                        {"clRed", {QColor(0xFF, 0x00, 0x00)}},
                                        {"clWhite", {QColor(0xFF, 0xFF, 0xFF)}},
                                        {"clBtnFace", {QColor(), QPalette::Button}},
                                        {"clWindow", {QColor(), QPalette::Base}},
                                        {"clWindowText", {QColor(), QPalette::WindowText}}});
}

QStringList ToSet(const FormValue& value, const QStringList& allowed) {
  const QString what = QStringLiteral("a set of %1").arg(allowed.join(QStringLiteral(", ")));
  if (value.kind != FormValue::Kind::Set) ThrowExpected(what, value);
  for (const QString& item : value.items) {
    if (!allowed.contains(item)) ThrowExpected(what, value);
    if (value.items.count(item) > 1) ThrowExpected(what + QStringLiteral(", each once"), value);
  }
  return value.items;
}

}  // namespace quillmar::forms
