#pragma once

// The text form of a window's description:
//
//   object Form1: TForm1
//     Caption = 'Quillmar'
//     Font.Style = [fsBold]
//     object Memo1: TMemo
//       Left = 16
//       OnChange = Memo1Change
//     end
//   end
//
// A value is a whole number, a string in single quotes ('' for a quote), an
// identifier, a set of identifiers in brackets, or a list of strings in
// parentheses. Comments run from // to the end of the line.

#include <QString>
#include <QStringList>
#include <vector>

namespace quillmar::forms {

struct FormValue {
  enum class Kind { Integer, String, Identifier, Set, StringList };
  Kind kind = Kind::Integer;
  long long integer = 0;
  QString text;       // a string, or an identifier
  QStringList items;  // a set's identifiers, or a list's strings
};

struct FormProperty {
  QString name;  // may be dotted: Font.Height
  FormValue value;
  int line = 0;
};

struct FormObject {
  QString name;
  QString className;
  int line = 0;
  std::vector<FormProperty> properties;
  std::vector<FormObject> children;
};

// Reads one object with its nested objects; throws FormError on a syntax error.
FormObject ParseFormDescription(const QString& text, const QString& fileName);
// The same from a file (or a Qt resource); throws FormError where it cannot
// be read.
FormObject ReadFormDescription(const QString& fileName);

// The value an object's description gives the property `name` itself (not
// one its parent gives it), or null.
const FormValue* FindProperty(const FormObject& object, QStringView name);

}  // namespace quillmar::forms
