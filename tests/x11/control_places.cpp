// Prints where the form description puts each control named, as the form
// reader reads it: one line "LEFT TOP WIDTH HEIGHT" per name, in the pixels
// of the window's client area (the control's own place plus its parents'),
// where the window opens at its designed size. The scripts that drive the
// real window click where this says.
//
//   control_places NAME...
#include <cstdio>
#include <exception>
#include <optional>

#include "FormDescription.h"

namespace {

using quillmar::forms::FindProperty;
using quillmar::forms::FormObject;

struct Rect {
  long long left = 0, top = 0, width = 0, height = 0;
};

long long integerOf(const FormObject& object, QStringView name) {
  const auto* value = FindProperty(object, name);
  return value ? value->integer : 0;
}

// The place of the control `name` below `parent`, whose client area lies at
// (x, y) in the window's.
std::optional<Rect> find(const FormObject& parent, const QString& name, long long x, long long y) {
  for (const FormObject& child : parent.children) {
    const Rect rect{x + integerOf(child, u"Left"), y + integerOf(child, u"Top"),
                    integerOf(child, u"Width"), integerOf(child, u"Height")};
    if (child.name == name) return rect;
    if (auto inside = find(child, name, rect.left, rect.top)) return inside;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: control_places NAME...\n");
    return 2;
  }
  try {
    const FormObject form = quillmar::forms::ReadFormDescription(QStringLiteral(QUILLMAR_FORM));
    for (int i = 1; i < argc; ++i) {
      const auto rect = find(form, QString::fromUtf8(argv[i]), 0, 0);
      if (!rect) {
        std::fprintf(stderr, "control_places: no control %s in %s\n", argv[i], QUILLMAR_FORM);
        return 1;
      }
      std::printf("%lld %lld %lld %lld\n", rect->left, rect->top, rect->width, rect->height);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "control_places: %s\n", error.what());
    return 1;
  }
  return 0;
}
