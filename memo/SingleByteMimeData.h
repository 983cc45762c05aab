#pragma once

#include <QMimeData>
#include <string>

namespace quillmar::memo {

// Single-byte text on the clipboard as plain text. It is turned into Unicode
// only when another program (or a paste) asks for it, so that copying or
// selecting a large text costs no more than copying its codes.
class SingleByteMimeData : public QMimeData {
  Q_OBJECT

 public:
  explicit SingleByteMimeData(std::string codes) : codes_(std::move(codes)) {}

  QStringList formats() const override;
  bool hasFormat(const QString& mimeType) const override;

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  const QString& shown() const;

  mutable std::string codes_;
  mutable QString shown_;
  mutable bool converted_ = false;
};

}  // namespace quillmar::memo
