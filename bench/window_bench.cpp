#include <benchmark/benchmark.h>

#include <QApplication>

#include "Unit1.h"

namespace {

void RunActionBench(benchmark::State& state) {
  quillmar::TForm1 form;
  form.show();
  auto* memo1 = form.findChild<quillmar::forms::TMemo*>(QStringLiteral("Memo1"));
  auto* edit1 = form.findChild<quillmar::forms::TEdit*>(QStringLiteral("Edit1"));
  auto* ok = form.findChild<quillmar::forms::TBitBtn*>(QStringLiteral("BitBtn1"));
  std::string text;
  while (text.size() < static_cast<std::size_t>(state.range(0))) {
    text += "Der Quillmar chiffriert Texte unter einem Schluesselwort.\r\n";
  }
  memo1->Lines().Add(text);
  edit1->SetText("GEHEIM7");
  QApplication::processEvents();
  for (auto _ : state) {
    ok->click();
    form.repaint();  // lays out and paints the result as a user would see it
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(RunActionBench)->Arg(1 << 10)->Arg(1 << 20)->Arg(8 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
