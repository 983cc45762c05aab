#pragma once

// The analysis window's verdict in words: German whatever the locale, from
// the filter's own German catalogue (po/de.po), built into the program, so
// that the window and the filter say the same.

#include <QByteArray>
#include <string>
#include <unordered_map>

#include "VerdictWords.h"

namespace quillmar {

class GermanWords : public analysis::Words {
 public:
  // The catalogue built into the program, read on first use.
  static const GermanWords& Get();
  // Reads a compiled catalogue (msgfmt's .mo format); throws
  // std::runtime_error where it is not one, or its plural rule is not German's.
  explicit GermanWords(const QByteArray& catalogue);

  std::string Translated(const char* message) const override;
  std::string Characters(std::size_t n) const override;
  std::string Percent(double share) const override;

 private:
  // The translation of each message, its plural forms apart by NULs.
  std::unordered_map<std::string, std::string> translations_;
};

}  // namespace quillmar
