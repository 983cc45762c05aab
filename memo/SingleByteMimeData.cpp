#include "SingleByteMimeData.h"

#include "LargeBuffers.h"
#include "MemoClipboard.h"
#include "SingleByteText.h"
#include "Utf8Text.h"

namespace quillmar::memo {
namespace {

const QString kPlainText = QStringLiteral("text/plain");
const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");

// How many bytes of UTF-8 are made at a time: the piece is written twice,
// once by the mapping and once into the clipboard's bytes, and stays in cache.
constexpr std::size_t kPiece = std::size_t{1} << 20;

}  // namespace

QStringList SingleByteMimeData::formats() const { return {kPlainText}; }

bool SingleByteMimeData::hasFormat(const QString& mimeType) const { return mimeType == kPlainText; }

QVariant SingleByteMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
  if (mimeType != kPlainText) return {};
  if (type.id() != QMetaType::QByteArray) return codepage::fromSingleByte(text_.Codes());
  const std::size_t size = text_.Codes().size();
  const std::size_t room = size + size / 8;
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(room));
  simd::AdviseHugePages(bytes.data(), static_cast<std::size_t>(bytes.capacity()));
  const std::unique_ptr<ui::SelectionPieces> pieces = text_.Read();
  std::string piece;
  while (pieces->Next(kPiece, piece)) {
    bytes.append(piece.data(), static_cast<qsizetype>(piece.size()));
    piece.clear();
  }
  return bytes;
}

std::string SingleByteMimeData::PastedCodes(const QMimeData& source) {
  std::string codes;
  if (const auto* own = qobject_cast<const SingleByteMimeData*>(&source)) {
    codes = MemoText::Roomy(own->text_.Codes().size());
    codes.append(own->text_.Codes());
  } else if (source.hasFormat(kUtf8Text)) {
    const QByteArray bytes = source.data(kUtf8Text);
    codes = MemoText::Roomy(static_cast<std::size_t>(bytes.size()));
    codepage::Utf8ToCodes mapping;
    AppendUtf8(mapping, {bytes.constData(), static_cast<std::size_t>(bytes.size())}, true, codes);
  } else {
    // Made with room for every character to become two codes, which is room
    // enough.
    codes = codepage::toSingleByte(source.text());
  }
  return codes;
}

}  // namespace quillmar::memo
