#pragma once

#include <QString>
#include <stdexcept>

namespace quillmar::forms {

// A form description that cannot be read or built. The message names the
// file, the line and the offending word: "Unit1.dfm:12: Memo1.Font.Hieght:
// unknown property".
class FormError : public std::runtime_error {
 public:
  FormError(const QString& fileName, int line, const QString& message)
      : std::runtime_error(
            QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(message).toStdString()) {}
};

}  // namespace quillmar::forms
