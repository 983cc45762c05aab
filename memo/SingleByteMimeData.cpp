#include "SingleByteMimeData.h"

#include "SingleByteText.h"

namespace quillmar::memo {
namespace {

const QString kPlainText = QStringLiteral("text/plain");

}  // namespace

QStringList SingleByteMimeData::formats() const { return {kPlainText}; }

bool SingleByteMimeData::hasFormat(const QString& mimeType) const { return mimeType == kPlainText; }

const QString& SingleByteMimeData::shown() const {
  if (!converted_) {
    shown_ = codepage::fromSingleByte(codes_);
    converted_ = true;
    std::string().swap(codes_);  // the codes are not needed again
  }
  return shown_;
}

QVariant SingleByteMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
  if (mimeType != kPlainText) return {};
  if (type.id() == QMetaType::QByteArray) return shown().toUtf8();
  return shown();
}

}  // namespace quillmar::memo
