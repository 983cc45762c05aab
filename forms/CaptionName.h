#pragma once

#include <QString>

namespace quillmar::forms {

// A caption as a screen reader speaks it. The "&" that marks a mnemonic
// goes; "&&", which shows one "&", becomes one; a final "&" marks nothing
// and stays. This is the rule Qt's own controls name themselves by.
inline QString CaptionName(const QString& caption) {
  QString name;
  name.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    name += caption[i];
  }
  return name;
}

}  // namespace quillmar::forms
