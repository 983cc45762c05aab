#include <QGuiApplication>
#include <cstdio>

#include "CommandLine.h"
#include "FormError.h"
#include "LargeBuffers.h"
#include "TApplication.h"
#include "Unit1.h"
#include "VectorPath.h"

int main(int argc, char* argv[]) {
  // A QUILLMAR_SIMD the program cannot follow ends it here, before a window
  // opens, rather than at the first text it maps.
  quillmar::simd::Current();
  quillmar::simd::ReuseFreedMemory();
  if (const auto answered = quillmar::AnswerCommandLine(argc, argv)) return *answered;
  quillmar::forms::TApplication Application(argc, argv);
  // The desktop entry's id, so that docks and task bars match the window with it.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUILLMAR_DESKTOP_ID));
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
