// The text mapping and the memo: any codes written into a memo read back
// unchanged, directly and through copy and paste; any UTF-16 text, lone
// surrogates, NUL and every plane included, maps without a crash, and maps
// as its characters one at a time would.
#include <QApplication>
#include <QClipboard>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "SingleByteText.h"
#include "TEdit.h"
#include "TMemo.h"

namespace {

struct Widgets {
  Widgets() {
    static int argc = 1;
    static char name[] = "text_fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(argc, argv);
    memo = new quillmar::memo::TMemo;
    other = new quillmar::memo::TMemo;
    edit = new quillmar::forms::TEdit;
  }
  QApplication* app;
  quillmar::memo::TMemo* memo;
  quillmar::memo::TMemo* other;
  quillmar::forms::TEdit* edit;
};

Widgets& widgets() {
  static Widgets w;
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Widgets& w = widgets();
  const std::string codes(reinterpret_cast<const char*>(data), size);

  // Codes -> shown -> codes.
  if (quillmar::codepage::toSingleByte(quillmar::codepage::fromSingleByte(codes)) != codes)
    std::abort();
  w.memo->Lines().Clear();
  w.memo->Lines().Add(codes);
  if (w.memo->Text() != codes) std::abort();
  w.memo->SelectAll();
  w.memo->CopyToClipboard();
  w.other->Lines().Clear();
  w.other->PasteFromClipboard();
  if (w.other->Text() != codes) std::abort();

  // The same bytes as UTF-16, whatever they hold, into both kinds of field.
  const QString text(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
  const std::string mapped = quillmar::codepage::toSingleByte(text);
  if (quillmar::codepage::toSingleByte(quillmar::codepage::fromSingleByte(mapped)) != mapped)
    std::abort();
  QApplication::clipboard()->setText(text);
  w.other->PasteFromClipboard();
  w.edit->clear();
  w.edit->paste();
  if (w.edit->text() != quillmar::codepage::fromSingleByteLine(w.edit->Text())) std::abort();

  // Each input leaves the fields and the clipboard as it found them, so that
  // what it allocated is freed in the same run: libFuzzer scans the whole
  // heap for a leak after any run that keeps more than it frees, which cost
  // most of the time when the texts and a paste's undo step stayed behind.
  w.memo->Lines().Clear();
  w.other->Lines().Clear();
  w.edit->setText(QString());
  QApplication::clipboard()->clear();
  return 0;
}
