#include "Accessibility.h"

#include <QAccessibleWidget>

#include "SimpleControls.h"
#include "TForm.h"
#include "TMemo.h"
#include "TMemoAccessible.h"

namespace quillmar::forms {
namespace {

QAccessibleInterface* accessibleOf(const QString&, QObject* object) {
  if (auto* memo = qobject_cast<memo::TMemo*>(object)) return new memo::TMemoAccessible(memo);
  if (auto* form = qobject_cast<TForm*>(object))
    return new QAccessibleWidget(form, QAccessible::Window);
  if (auto* panel = qobject_cast<TPanel*>(object))
    return new QAccessibleWidget(panel, QAccessible::Pane);
  return nullptr;
}

}  // namespace

void RegisterAccessibility() {
  static const bool registered = (QAccessible::installFactory(accessibleOf), true);
  (void)registered;
}

}  // namespace quillmar::forms
