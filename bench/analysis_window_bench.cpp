// The analysis window on a real (offscreen) main window: from the input's
// command "Schlüsselwort ermitteln …" to the keyword, the charts and the
// plaintext shown and painted, on the ciphertext in the file named, the one
// quillmar-cipher --analyse is given beside it (analysis_window.sh).
//
//   analysis_window_bench CIPHERTEXT-FILE [--benchmark_...]
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QProgressBar>
#include <QTest>
#include <cstdio>
#include <fstream>

#include "KeywordAnalysis.h"
#include "LargeBuffers.h"
#include "Unit1.h"

namespace {

// The file's codes, read straight into the string the input then holds: a
// copy beside them would raise the peak measured.
std::string Codes(const char* name) {
  std::ifstream file(name, std::ios::binary | std::ios::ate);
  if (!file) return {};
  std::string codes(static_cast<std::size_t>(file.tellg()), '\0');
  file.seekg(0);
  file.read(codes.data(), static_cast<std::streamsize>(codes.size()));
  return codes;
}

// Runs once: the input takes the codes over.
void OpenToFirstResult(benchmark::State& state, std::string& ciphertext) {
  quillmar::TForm1 form;
  form.show();
  auto* memo1 = form.findChild<quillmar::memo::TMemo*>("Memo1");
  const auto size = static_cast<std::int64_t>(ciphertext.size());
  memo1->Lines().Add(std::move(ciphertext));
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
  state.SetBytesProcessed(state.iterations() * size);
}

}  // namespace

int main(int argc, char** argv) {
  // As the program itself runs: memory freed is used again.
  quillmar::simd::ReuseFreedMemory();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  std::string ciphertext = argc == 2 ? Codes(argv[1]) : std::string();
  if (ciphertext.empty()) {
    std::fprintf(stderr, "usage: analysis_window_bench CIPHERTEXT-FILE (not empty)\n");
    return 2;
  }
  benchmark::RegisterBenchmark(
      "OpenToFirstResult",
      [&ciphertext](benchmark::State& state) { OpenToFirstResult(state, ciphertext); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
