#include "GermanWords.h"

#include <QFile>
#include <QLocale>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace quillmar {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;

// German's plural rule, which the catalogue's header must state: the
// second form for any number but one.
constexpr std::string_view kPluralRule = "plural=(n != 1);";

std::size_t Form(std::size_t n) { return n == 1 ? 0 : 1; }

// The entries of a compiled catalogue: a header of 32-bit words in the
// byte order of the machine that wrote it, and two tables of (length,
// offset) pairs, the messages and their translations.
class MoFile {
 public:
  explicit MoFile(const QByteArray& bytes) : bytes_(bytes) {
    swapped_ = Word(0) != kMagic;
    if (Word(0) != kMagic) throw std::runtime_error("not a message catalogue");
  }
  std::uint32_t Count() const { return Word(8); }
  std::string_view Message(std::uint32_t i) const { return Entry(Word(12), i); }
  std::string_view Translation(std::uint32_t i) const { return Entry(Word(16), i); }

 private:
  std::uint32_t Word(std::size_t at) const {
    if (at + 4 > static_cast<std::size_t>(bytes_.size())) throw std::runtime_error("cut short");
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint8_t>(bytes_.constData()[at + i]);
      word |= std::uint32_t{byte} << (swapped_ ? 8 * (3 - i) : 8 * i);
    }
    return word;
  }
  std::string_view Entry(std::uint32_t table, std::uint32_t i) const {
    const std::size_t at = table + std::size_t{8} * i;
    const std::size_t length = Word(at);
    const std::size_t offset = Word(at + 4);
    if (offset + length > static_cast<std::size_t>(bytes_.size()))
      throw std::runtime_error("an entry beyond the end");
    return {bytes_.constData() + offset, length};
  }

  const QByteArray& bytes_;
  bool swapped_ = false;
};

}  // namespace

const GermanWords& GermanWords::Get() {
  static const GermanWords words = [] {
    QFile file(QStringLiteral(":/window/de.mo"));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no German catalogue built in");
    return GermanWords(file.readAll());
  }();
  return words;
}

GermanWords::GermanWords(const QByteArray& catalogue) {
  const MoFile file(catalogue);
  for (std::uint32_t i = 0; i < file.Count(); ++i) {
    // A plural entry is keyed by its first message; the second follows a NUL.
    const std::string_view message = file.Message(i);
    translations_.emplace(message.substr(0, message.find('\0')), file.Translation(i));
  }
  const auto header = translations_.find("");
  if (header == translations_.end() || header->second.find(kPluralRule) == std::string::npos)
    throw std::runtime_error("the catalogue's plural rule is not German's");
}

std::string GermanWords::Translated(const char* message) const {
  const auto found = translations_.find(message);
  if (found == translations_.end()) return message;
  return found->second.substr(0, found->second.find('\0'));
}

std::string GermanWords::Characters(std::size_t n) const {
  const auto found = translations_.find("%s character");
  std::string_view forms =
      found == translations_.end() ? std::string_view("%s character") : found->second;
  for (std::size_t form = Form(n); form > 0 && forms.find('\0') != std::string_view::npos; --form)
    forms.remove_prefix(forms.find('\0') + 1);
  // The number as the filter writes it, so that both say the same.
  return analysis::Formatted(forms.substr(0, forms.find('\0')), {std::to_string(n)});
}

std::string GermanWords::Percent(double share) const {
  return QLocale(QLocale::German).toString(100 * share, 'f', 1).toStdString() + " %";
}

}  // namespace quillmar
