#pragma once

#include <QString>

class QWidget;

namespace quillmar::forms {

// Builds the controls of a form description into `form`, which must be of
// the class the description's root names. Each control is created from the
// registered classes with the properties they list, in the order they list
// them; each field of the form that bears a control's name (a Q_PROPERTY of
// a control pointer) is set to that control, and every field must be
// filled. Only then is each event bound to the form's method of the named
// handler, which must take exactly the event's parameters.
//
// Throws FormError on the first fault; the form is then left without any of
// the description's controls, never with half of them.
void ReadForm(QWidget& form, const QString& fileName);
void ReadFormText(QWidget& form, const QString& text, const QString& fileName);

}  // namespace quillmar::forms
