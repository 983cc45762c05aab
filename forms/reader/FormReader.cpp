#include "FormReader.h"

#include <QFileInfo>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QWidget>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "ControlClasses.h"
#include "FormDescription.h"
#include "FormError.h"
#include "TabOrder.h"

namespace quillmar::forms {
namespace {

QString classNameOf(const QObject& object) {
  const QString qualified = QString::fromLatin1(object.metaObject()->className());
  return qualified.mid(qualified.lastIndexOf(u':') + 1);
}

class Builder {
 public:
  Builder(QWidget& form, const QString& fileName)
      : form_(form), fileName_(fileName), dir_(QFileInfo(fileName).dir()) {}

  void build(const FormObject& root) {
    const QString formClass = classNameOf(form_);
    if (root.className != formClass) {
      fail(root.line, QStringLiteral("%1: the description is of class '%2', the window is a %3")
                          .arg(root.name, root.className, formClass));
    }
    names_.insert({root.name, root.line});
    form_.setObjectName(root.name);
    try {
      applyProperties(form_, FormClass(), root);
      buildChildren(form_, root);
      setReferences();
      fillFields(root);
    } catch (...) {
      clearFields();
      for (QWidget* control : topControls_) delete control;
      throw;
    }
    // Only a whole window gets its handlers, so that nothing the reader set
    // raised one on a window still being built.
    for (const Binding& binding : bindings_) {
      QObject::connect(binding.control, binding.signal, &form_, binding.handler,
                       Qt::DirectConnection);
    }
  }

 private:
  struct Binding {
    QWidget* control;
    QMetaMethod signal;
    QMetaMethod handler;
  };

  struct Reference {
    QWidget* widget;
    const ReferenceSetter* set;
    const FormProperty* property;
    QString where;
  };

  [[noreturn]] void fail(int line, const QString& message) const {
    throw FormError(fileName_, line, message);
  }

  void buildChildren(QWidget& parent, const FormObject& object) {
    int nextTabOrder = 0;
    for (const FormObject& child : object.children) {
      const ControlClass* controlClass = FindControlClass(child.className);
      if (!controlClass) {
        fail(child.line, QStringLiteral("%1: unknown class '%2'").arg(child.name, child.className));
      }
      const auto [earlier, isNew] = names_.insert({child.name, child.line});
      if (!isNew) {
        fail(child.line, QStringLiteral("%1: the name is taken already, on line %2")
                             .arg(child.name)
                             .arg(earlier->second));
      }
      QWidget* control = controlClass->create(&parent);
      if (&parent == &form_) topControls_.push_back(control);
      control->setObjectName(child.name);
      SetTabOrder(*control, nextTabOrder++);
      applyProperties(*control, *controlClass, child);
      controls_.insert({child.name, {control, &child}});
      buildChildren(*control, child);
    }
  }

  // Checks every line in the order written, then sets the properties in the
  // order of the class table, so that the order of the lines does not matter.
  void applyProperties(QWidget& widget, const ControlClass& widgetClass, const FormObject& object) {
    std::map<QString, int> seen;
    std::vector<std::pair<int, const FormProperty*>> toSet;
    for (const FormProperty& property : object.properties) {
      const QString where = object.name + u'.' + property.name;
      const auto [earlier, isNew] = seen.insert({property.name, property.line});
      if (!isNew) {
        fail(property.line,
             QStringLiteral("%1: set already on line %2").arg(where).arg(earlier->second));
      }
      const QString event = widgetClass.EventSignature(property.name);
      if (!event.isEmpty()) {
        bindings_.push_back(binding(widget, event, property, where));
        continue;
      }
      if (const ReferenceSetter* set = widgetClass.Reference(property.name)) {
        if (property.value.kind != FormValue::Kind::Identifier) {
          fail(property.line, QStringLiteral("%1: expected the name of a control").arg(where));
        }
        references_.push_back({&widget, set, &property, where});
        continue;
      }
      const int index = widgetClass.PropertyIndex(property.name);
      if (index < 0) {
        fail(property.line, QStringLiteral("%1: %2 has no property '%3'")
                                .arg(where, object.className, property.name));
      }
      toSet.push_back({index, &property});
    }
    std::stable_sort(toSet.begin(), toSet.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, property] : toSet) {
      try {
        widgetClass.properties[static_cast<std::size_t>(index)].second(widget, property->value,
                                                                       dir_);
      } catch (const std::invalid_argument& error) {
        fail(property->line,
             QStringLiteral("%1.%2: %3")
                 .arg(object.name, property->name, QString::fromUtf8(error.what())));
      }
    }
  }

  void setReferences() {
    for (const Reference& reference : references_) {
      const auto found = controls_.find(reference.property->value.text);
      if (found == controls_.end()) {
        fail(reference.property->line, QStringLiteral("%1: there is no control '%2'")
                                           .arg(reference.where, reference.property->value.text));
      }
      (*reference.set)(*reference.widget, *found->second.first);
    }
  }

  // The handler of an event: a method of the form of the event's name and of
  // exactly the event's parameters.
  Binding binding(QWidget& control, const QString& event, const FormProperty& property,
                  const QString& where) const {
    if (property.value.kind != FormValue::Kind::Identifier) {
      fail(property.line, QStringLiteral("%1: expected the name of a handler").arg(where));
    }
    const QMetaObject* controlMeta = control.metaObject();
    const int signal =
        controlMeta->indexOfSignal(QMetaObject::normalizedSignature(qPrintable(event)));
    if (signal < 0) {
      fail(property.line, QStringLiteral("%1: the control has no signal %2").arg(where, event));
    }
    const QString& handler = property.value.text;
    const QString parameters = event.mid(event.indexOf(u'('));
    const QMetaObject* formMeta = form_.metaObject();
    const int method =
        formMeta->indexOfMethod(QMetaObject::normalizedSignature(qPrintable(handler + parameters)));
    if (method >= formMeta->methodOffset() &&
        formMeta->method(method).methodType() != QMetaMethod::Signal) {
      return {&control, controlMeta->method(signal), formMeta->method(method)};
    }
    const QString formClass = classNameOf(form_);
    for (int i = formMeta->methodOffset(); i < formMeta->methodCount(); ++i) {
      if (formMeta->method(i).name() == handler.toLatin1()) {
        fail(property.line, QStringLiteral("%1: %2::%3 does not take the parameters of %4")
                                .arg(where, formClass, handler, event));
      }
    }
    fail(property.line,
         QStringLiteral("%1: %2 has no handler '%3'").arg(where, formClass, handler));
  }

  // The form's own fields that hold a control, each named after its control.
  std::vector<QMetaProperty> controlFields() const {
    std::vector<QMetaProperty> fields;
    const QMetaObject* meta = form_.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
      const QMetaProperty field = meta->property(i);
      if (field.metaType().flags() & QMetaType::PointerToQObject) fields.push_back(field);
    }
    return fields;
  }

  void fillFields(const FormObject& root) {
    const QString formClass = classNameOf(form_);
    for (const QMetaProperty& field : controlFields()) {
      const QString name = QString::fromLatin1(field.name());
      const auto found = controls_.find(name);
      if (found == controls_.end()) {
        fail(root.line, QStringLiteral("%1: no control '%2' for the field %3::%2")
                            .arg(root.name, name, formClass));
      }
      const auto [control, object] = found->second;
      if (!control->metaObject()->inherits(field.metaType().metaObject()) ||
          !field.write(&form_, QVariant::fromValue(control))) {
        fail(object->line,
             QStringLiteral("%1: %2::%1 cannot hold a %3").arg(name, formClass, object->className));
      }
    }
  }

  // No field may point at a control that is gone.
  void clearFields() {
    for (const QMetaProperty& field : controlFields())
      field.write(&form_, QVariant(field.metaType()));
  }

  QWidget& form_;
  const QString& fileName_;
  const QDir dir_;
  std::map<QString, int> names_;
  std::vector<QWidget*> topControls_;
  std::map<QString, std::pair<QWidget*, const FormObject*>> controls_;
  std::vector<Binding> bindings_;
  std::vector<Reference> references_;
};

}  // namespace

void ReadFormText(QWidget& form, const QString& text, const QString& fileName) {
  Builder(form, fileName).build(ParseFormDescription(text, fileName));
}

void ReadForm(QWidget& form, const QString& fileName) {
  Builder(form, fileName).build(ReadFormDescription(fileName));
}

}  // namespace quillmar::forms
