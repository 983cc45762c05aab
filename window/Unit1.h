#pragma once

#include <cstdint>
#include <string>

#include "SimpleControls.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TMemo.h"
#include "TRadioGroup.h"

namespace quillmar {

// The last text the run action took from the input side, and the last result
// it made. Both keep their values between runs, for the program's whole life.
// They share their codes with the memos that show them: a memo copies its
// codes before it changes them while these hold them.
extern memo::SharedCodes InputText;
extern memo::SharedCodes ResultText;

// The main window. Its controls, places, captions and the binding of events
// to the handlers below come from its form description, Unit1.dfm; each
// control field is filled by the control of the same name.
class TForm1 : public forms::TForm {
  Q_OBJECT
  Q_PROPERTY(quillmar::forms::TPanel* Panel1 MEMBER Panel1)
  Q_PROPERTY(quillmar::forms::TGroupBox* GroupBox1 MEMBER GroupBox1)
  Q_PROPERTY(quillmar::forms::TGroupBox* GroupBox2 MEMBER GroupBox2)
  Q_PROPERTY(quillmar::forms::TGroupBox* GroupBox3 MEMBER GroupBox3)
  Q_PROPERTY(quillmar::forms::TGroupBox* GroupBox4 MEMBER GroupBox4)
  Q_PROPERTY(quillmar::forms::TBitBtn* BitBtn1 MEMBER BitBtn1)
  Q_PROPERTY(quillmar::forms::TBitBtn* BitBtn2 MEMBER BitBtn2)
  Q_PROPERTY(quillmar::forms::TBitBtn* BitBtn3 MEMBER BitBtn3)
  Q_PROPERTY(quillmar::forms::TBitBtn* BitBtn4 MEMBER BitBtn4)
  Q_PROPERTY(quillmar::forms::TBitBtn* BitBtn5 MEMBER BitBtn5)
  Q_PROPERTY(quillmar::forms::TBitBtn* BitBtn6 MEMBER BitBtn6)
  Q_PROPERTY(quillmar::forms::TEdit* Edit1 MEMBER Edit1)
  Q_PROPERTY(quillmar::memo::TMemo* Memo1 MEMBER Memo1)
  Q_PROPERTY(quillmar::memo::TMemo* Memo2 MEMBER Memo2)
  Q_PROPERTY(quillmar::forms::TRadioGroup* RadioGroup1 MEMBER RadioGroup1)
  Q_PROPERTY(quillmar::forms::TStaticText* StaticText1 MEMBER StaticText1)
  Q_PROPERTY(quillmar::forms::TStaticText* StaticText2 MEMBER StaticText2)

 public:
  // Builds the window from `description`, the built-in one unless a test
  // names another; throws forms::FormError if it cannot be read or built.
  explicit TForm1(const QString& description = QStringLiteral(":/window/Unit1.dfm"));

 private slots:
  void BitBtn1Click();
  void Memo1Change();
  void Edit1Change();
  void Edit1KeyPress(std::uint8_t& Key);
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void BitBtn6Click();

 private:
  // The run action's steps; BitBtn1Click reports a text too large for memory.
  void runCipher();

  forms::TPanel* Panel1 = nullptr;
  forms::TGroupBox* GroupBox1 = nullptr;
  forms::TGroupBox* GroupBox2 = nullptr;
  forms::TGroupBox* GroupBox3 = nullptr;
  forms::TGroupBox* GroupBox4 = nullptr;
  forms::TBitBtn* BitBtn1 = nullptr;
  forms::TBitBtn* BitBtn2 = nullptr;
  forms::TBitBtn* BitBtn3 = nullptr;
  forms::TBitBtn* BitBtn4 = nullptr;
  forms::TBitBtn* BitBtn5 = nullptr;
  forms::TBitBtn* BitBtn6 = nullptr;
  forms::TEdit* Edit1 = nullptr;
  memo::TMemo* Memo1 = nullptr;
  memo::TMemo* Memo2 = nullptr;
  forms::TRadioGroup* RadioGroup1 = nullptr;
  forms::TStaticText* StaticText1 = nullptr;
  forms::TStaticText* StaticText2 = nullptr;
};

}  // namespace quillmar
