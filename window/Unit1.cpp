#include "Unit1.h"

#include "BusyCursor.h"
#include "FormReader.h"
#include "KeywordAlphabet.h"
#include "KeywordAnalysisCommand.h"
#include "OutOfMemory.h"
#include "cipher.h"

namespace quillmar {

memo::SharedCodes InputText = std::make_shared<const std::string>();
memo::SharedCodes ResultText = std::make_shared<const std::string>();

TForm1::TForm1(const QString& description) {
  forms::ReadForm(*this, description);
  OfferKeywordAnalysis(*this, *Memo1, *Edit1, *RadioGroup1);
}

// The run action: the input text under the keyword, in the chosen mode, into
// the output as one line.
void TForm1::BitBtn1Click() {
  const ui::BusyCursor busy;  // a text of megabytes takes a moment
  try {
    runCipher();
  } catch (const std::bad_alloc&) {
    ui::ReportOutOfMemory(this, ui::OutOfMemoryOutcome::NothingChanged);
  }
}

void TForm1::runCipher() {
  // Everything that can run out of memory comes before the first change:
  // where it does, the texts and the output stay as they were. The input is
  // read where the memo keeps it, and the result goes into the output as it
  // was made.
  memo::SharedCodes input = Memo1->SharedText();
  const std::string& keyword = Edit1->Text();
  const auto none = std::make_shared<const std::string>();
  if (input->empty()) {
    InputText = none;
    return;
  }
  // Without a keyword there is nothing to shift by: the run stops where the
  // cipher would need the first keyword character, with the output cleared,
  // rather than leave a result on screen that belongs to another input.
  if (keyword.empty()) {
    InputText = std::move(input);
    Memo2->Lines().Clear();
    ResultText = none;
    return;
  }
  const CipherMode mode =
      RadioGroup1->ItemIndex() == 0 ? CipherMode::Encipher : CipherMode::Decipher;
  std::string result = TransformText(*input, keyword, mode);
  InputText = std::move(input);
  Memo2->Lines().Clear();
  try {
    Memo2->Lines().Add(std::move(result));
    ResultText = Memo2->SharedText();
  } catch (const std::bad_alloc&) {
    // The output is empty now: no part of a result is shown as if whole.
    ResultText = none;
    ui::ReportOutOfMemory(this, ui::OutOfMemoryOutcome::OutputCleared);
  }
}

void TForm1::Memo1Change() { BitBtn1->setEnabled(true); }

void TForm1::Edit1Change() { BitBtn1->setEnabled(true); }

// The keyword takes its own characters only, small letters as capitals,
// and Backspace still deletes.
void TForm1::Edit1KeyPress(std::uint8_t& Key) {
  if (Key != 8) Key = KeywordCharacter(Key);
}

// The clearing commands disable OK last, after any change they raised.
void TForm1::BitBtn3Click() {
  Memo1->Lines().Clear();
  Memo2->Lines().Clear();
  Edit1->SetText("");
  BitBtn1->setEnabled(false);
}

void TForm1::BitBtn4Click() {
  Memo1->Lines().Clear();
  BitBtn1->setEnabled(false);
}

void TForm1::BitBtn5Click() { Memo2->Lines().Clear(); }

void TForm1::BitBtn6Click() {
  Edit1->SetText("");
  BitBtn1->setEnabled(false);
}

}  // namespace quillmar
