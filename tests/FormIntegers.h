#pragma once

// The whole numbers of a form description, as the tests that check the
// window against its description read them.

#include <QStringView>

#include "FormDescription.h"

namespace quillmar::testing {

// The whole number the description gives `object` itself for the property
// `name`, or `otherwise` where it gives none.
inline int IntegerOf(const forms::FormObject& object, QStringView name, int otherwise = 0) {
  const forms::FormValue* value = forms::FindProperty(object, name);
  return value ? static_cast<int>(value->integer) : otherwise;
}

}  // namespace quillmar::testing
