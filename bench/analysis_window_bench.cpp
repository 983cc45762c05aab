// The analysis window on a real (offscreen) main window: from the input's
// command "Schlüsselwort ermitteln …" to the keyword, the charts and the
// plaintext shown and painted, on a ciphertext of 1 and 64 MiB.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QProgressBar>
#include <QTest>

#include "KeywordAnalysis.h"
#include "Unit1.h"
#include "cipher.h"

namespace {

std::string Ciphertext(std::size_t size) {
  const std::string prose =
      "Die meiste Nachsicht uebt der, der die wenigste braucht.\r\n"
      "Es gibt kein Wunder fuer den, der sich nicht wundern kann.\r\n"
      "Was Menschen wert sind, kann man erst beurteilen, wenn sie alt geworden sind.\r\n";
  std::string text;
  text.reserve(size + prose.size());
  while (text.size() < size) text += prose;
  text.resize(size);
  return quillmar::TransformText(text, "GEHEIM7", quillmar::CipherMode::Encipher);
}

void OpenToFirstResult(benchmark::State& state) {
  quillmar::TForm1 form;
  form.show();
  auto* memo1 = form.findChild<quillmar::memo::TMemo*>("Memo1");
  memo1->Lines().Add(Ciphertext(static_cast<std::size_t>(state.range(0))));
  QAction* command = memo1->actions().front();
  for (auto _ : state) {
    command->trigger();
    auto* window = form.findChild<quillmar::KeywordAnalysis*>();
    auto* progress = window->findChild<QProgressBar*>("progress");
    if (!QTest::qWaitFor([&] { return progress->isHidden(); }, 600000))
      state.SkipWithError("no result");
    window->repaint();
    state.PauseTiming();
    delete window;
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(OpenToFirstResult)
    ->Arg(1 << 20)
    ->Arg(64 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
