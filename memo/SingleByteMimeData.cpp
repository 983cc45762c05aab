#include "SingleByteMimeData.h"

#include "LargeBuffers.h"
#include "SingleByteText.h"
#include "Utf8Text.h"

namespace quillmar::memo {
namespace {

const QString kPlainText = QStringLiteral("text/plain");
const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");

// How many codes go to UTF-8 at a time: the piece is written twice, once
// by the mapping and once into the clipboard's bytes, and stays in cache.
constexpr std::size_t kPiece = std::size_t{1} << 20;

}  // namespace

QStringList SingleByteMimeData::formats() const { return {kPlainText}; }

bool SingleByteMimeData::hasFormat(const QString& mimeType) const { return mimeType == kPlainText; }

std::string_view SingleByteMimeData::codes() const {
  return std::string_view(*codes_).substr(span_.start, span_.Length());
}

QVariant SingleByteMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
  if (mimeType != kPlainText) return {};
  if (type.id() != QMetaType::QByteArray) return codepage::fromSingleByte(codes());
  const std::string_view all = codes();
  QByteArray bytes;
  const std::size_t room = all.size() + all.size() / 8;
  bytes.reserve(static_cast<qsizetype>(room));
  simd::AdviseHugePages(bytes.data(), static_cast<std::size_t>(bytes.capacity()));
  codepage::CodesToUtf8 mapping;
  std::string piece;
  for (std::size_t at = 0; at < all.size(); at += kPiece) {
    piece.clear();
    mapping.Map(all.substr(at, kPiece), at + kPiece >= all.size(), piece);
    bytes.append(piece.data(), static_cast<qsizetype>(piece.size()));
  }
  return bytes;
}

std::string SingleByteMimeData::PastedCodes(const QMimeData& source) {
  std::string codes;
  if (const auto* own = qobject_cast<const SingleByteMimeData*>(&source)) {
    codes.reserve(MemoText::WithRoom(own->codes().size()));
    simd::AdviseHugePages(codes.data(), codes.capacity());
    codes.append(own->codes());
  } else if (source.hasFormat(kUtf8Text)) {
    const QByteArray bytes = source.data(kUtf8Text);
    codes.reserve(MemoText::WithRoom(static_cast<std::size_t>(bytes.size())));
    simd::AdviseHugePages(codes.data(), codes.capacity());
    codepage::Utf8ToCodes().Map({bytes.constData(), static_cast<std::size_t>(bytes.size())}, true,
                                codes);
  } else {
    // Made with room for every character to become two codes, which is room
    // enough.
    codes = codepage::toSingleByte(source.text());
  }
  return codes;
}

}  // namespace quillmar::memo
