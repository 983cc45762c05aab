#include <cstdio>

#include "FormError.h"
#include "TApplication.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
  quillmar::forms::TApplication Application(argc, argv);
  Application.Initialize();
  quillmar::TForm1* Form1 = nullptr;
  try {
    Application.CreateForm(Form1);
  } catch (const quillmar::forms::FormError& error) {
    std::fprintf(stderr, "quillmar: the window cannot be built: %s\n", error.what());
    return 1;
  }
  return Application.Run();
}
