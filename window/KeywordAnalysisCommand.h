#pragma once

// "Schlüsselwort ermitteln …": the input memo's context menu and a key open
// the analysis window for the input's text, over the main window.

class QWidget;

namespace quillmar {

namespace forms {
class TEdit;
class TRadioGroup;
}  // namespace forms
namespace memo {
class TMemo;
}

void OfferKeywordAnalysis(QWidget& form, memo::TMemo& input, forms::TEdit& keyword,
                          forms::TRadioGroup& mode);

}  // namespace quillmar
