#include <benchmark/benchmark.h>

#include <string>

#include "SingleByteText.h"
#include "cipher.h"

namespace {

std::string sampleText(std::size_t size) {
  const std::string line = "Der Quillmar chiffriert Texte unter einem Schluesselwort.\r\n";
  std::string text;
  text.reserve(size);
  while (text.size() < size) text += line;
  text.resize(size);
  return text;
}

void TransformTextBench(benchmark::State& state) {
  const std::string text = sampleText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        quillmar::TransformText(text, "GEHEIM7", quillmar::CipherMode::Encipher));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TransformTextBench)->Arg(1 << 10)->Arg(1 << 20)->Arg(16 << 20);

void SingleByteRoundTripBench(benchmark::State& state) {
  const std::string text =
      quillmar::TransformText(sampleText(static_cast<std::size_t>(state.range(0))), "GEHEIM7",
                              quillmar::CipherMode::Encipher);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        quillmar::codepage::toSingleByte(quillmar::codepage::fromSingleByte(text)));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SingleByteRoundTripBench)->Arg(1 << 20);

}  // namespace

BENCHMARK_MAIN();
