#pragma once

#include <QMimeData>
#include <string>

#include "CodesAsUtf8.h"
#include "MemoText.h"
#include "Span.h"

namespace quillmar::memo {

// Single-byte text on the clipboard as plain text: the codes of a span of
// shared codes, so that the clipboard and the X selection hold no copies of
// their own. They are turned into Unicode only when another program asks
// for them, each time anew, and into UTF-8 straight from the codes.
class SingleByteMimeData : public QMimeData {
  Q_OBJECT

 public:
  SingleByteMimeData(SharedCodes codes, Span span) : text_(std::move(codes), span) {}

  QStringList formats() const override;
  bool hasFormat(const QString& mimeType) const override;

  // The codes a paste of `source` puts in, with room to type into
  // (MemoText::WithRoom): the memos' own as they were copied; another
  // program's from its UTF-8 where it offers that, else from its text.
  static std::string PastedCodes(const QMimeData& source);

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  CodesAsUtf8 text_;
};

}  // namespace quillmar::memo
