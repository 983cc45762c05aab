// The form description reader on any input: a whole window, or a clear
// error naming a line and no control left behind; never a crash or a hang.
#include <QApplication>
#include <QRegularExpression>
#include <cstdint>
#include <cstdlib>

#include "FormError.h"
#include "FormReader.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"

// A window with a field and a handler of each kind, to build descriptions into.
class TFuzzForm : public quillmar::forms::TForm {
  Q_OBJECT
  Q_PROPERTY(quillmar::forms::TEdit* Edit1 MEMBER Edit1)

 public:
  quillmar::forms::TEdit* Edit1 = nullptr;

 public slots:
  void Click() {}
  void Change() {
    if (!Edit1) std::abort();  // a handler raised on a half-built window
  }
  void KeyPress(std::uint8_t& Key) { Key = 0; }
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "form_reader_fuzz";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  (void)app;
  static const QRegularExpression errorLine(QStringLiteral("^fuzz\\.dfm:[0-9]+: .+"));

  TFuzzForm form;
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    quillmar::forms::ReadFormText(form, text, QStringLiteral("fuzz.dfm"));
    if (!form.Edit1) std::abort();  // read without an error, yet not whole
  } catch (const quillmar::forms::FormError& error) {
    if (!errorLine.match(QString::fromUtf8(error.what())).hasMatch()) std::abort();
    if (form.Edit1 || !form.findChildren<QWidget*>().isEmpty()) std::abort();
  }
  return 0;
}

#include "form_reader_fuzz.moc"
