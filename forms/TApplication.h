#pragma once

#include <QTranslator>
#include <QWidget>
#include <memory>

class QApplication;

namespace quillmar::forms {

// The application: opens the display, creates the forms and runs the message
// loop until the main form, the first one created, is closed.
class TApplication {
 public:
  // Where no display can be opened, says so in one line on standard error and
  // ends the process with exit code 1.
  TApplication(int& argc, char** argv);
  ~TApplication();

  // Qt's own texts (the text fields' context menus, the buttons of message
  // boxes) in German, the window's language, whatever the user's locale.
  void Initialize();

  template <typename Form>
  void CreateForm(Form*& form) {
    auto created = std::make_unique<Form>();
    form = created.get();
    forms_.push_back(std::move(created));
  }

  // Shows the main form and runs the loop; returns the exit code.
  int Run();

 private:
  std::unique_ptr<QApplication> app_;
  QTranslator translator_;
  std::vector<std::unique_ptr<QWidget>> forms_;
};

}  // namespace quillmar::forms
