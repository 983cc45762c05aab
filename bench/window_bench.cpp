// The window's work in-process on a real (offscreen) window: the run action
// from reading the input to painting the result, typing at the end of a
// large text, and pasting one. On the hard cases: letters only, which give
// no break opportunity, and prose under a one-letter keyword, whose spaces
// then encipher to codes that give none either; and the most lines a text
// can have: line breaks only, and lines of one letter.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "Unit1.h"

namespace {

enum Kind { kProse, kLetters, kBreaks, kShortLines };

std::string textOf(Kind kind, std::size_t size) {
  std::string text;
  text.reserve(size);
  std::uint32_t state = 20261216;
  const std::string line = "Der Quillmar chiffriert Texte unter einem Schluesselwort.\r\n";
  while (text.size() < size) {
    if (kind == kProse) {
      text += line;
    } else if (kind == kBreaks) {
      text += "\r\n";
    } else if (kind == kShortLines) {
      text += "a\r\n";
    } else {
      state = state * 1664525 + 1013904223;
      text += static_cast<char>('A' + (state >> 24) % 26);
    }
  }
  text.resize(size);
  return text;
}

struct Window {
  quillmar::TForm1 form;
  quillmar::memo::TMemo* memo1 = form.findChild<quillmar::memo::TMemo*>("Memo1");
  quillmar::forms::TEdit* edit1 = form.findChild<quillmar::forms::TEdit*>("Edit1");
  quillmar::forms::TBitBtn* ok = form.findChild<quillmar::forms::TBitBtn*>("BitBtn1");

  Window() {
    form.show();
    QApplication::processEvents();
  }
};

void RunAction(benchmark::State& state, Kind kind, const char* keyword) {
  Window w;
  w.memo1->Lines().Add(textOf(kind, static_cast<std::size_t>(state.range(0))));
  w.edit1->SetText(keyword);
  for (auto _ : state) {
    w.ok->click();
    w.form.repaint();  // lays out and paints the result as a user would see it
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(RunAction, prose_K, kProse, "K")->Arg(1 << 20)->Arg(8 << 20);
BENCHMARK_CAPTURE(RunAction, letters_GEHEIM7, kLetters, "GEHEIM7")->Arg(1 << 20)->Arg(8 << 20);

void TypeAtTheEnd(benchmark::State& state, Kind kind) {
  Window w;
  w.memo1->Lines().Add(textOf(kind, static_cast<std::size_t>(state.range(0))));
  w.memo1->setFocus();
  QTest::keyClick(w.memo1, Qt::Key_End, Qt::ControlModifier);
  for (auto _ : state) {
    QTest::keyClick(w.memo1, Qt::Key_A);
    w.form.repaint();
  }
}
BENCHMARK_CAPTURE(TypeAtTheEnd, prose, kProse)->Arg(1 << 10)->Arg(8 << 20);
BENCHMARK_CAPTURE(TypeAtTheEnd, letters, kLetters)->Arg(8 << 20);
BENCHMARK_CAPTURE(TypeAtTheEnd, breaks, kBreaks)->Arg(8 << 20);

void Paste(benchmark::State& state, Kind kind) {
  Window w;
  QApplication::clipboard()->setText(
      QString::fromLatin1(textOf(kind, static_cast<std::size_t>(state.range(0)))));
  w.memo1->setFocus();
  for (auto _ : state) {
    w.memo1->Lines().Clear();
    w.memo1->PasteFromClipboard();
    w.form.repaint();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(Paste, prose, kProse)->Arg(8 << 20);
BENCHMARK_CAPTURE(Paste, letters, kLetters)->Arg(8 << 20);
BENCHMARK_CAPTURE(Paste, breaks, kBreaks)->Arg(8 << 20);
BENCHMARK_CAPTURE(Paste, short_lines, kShortLines)->Arg(8 << 20);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
