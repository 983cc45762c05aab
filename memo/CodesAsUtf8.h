#pragma once

#include <memory>
#include <string_view>

#include "MemoText.h"
#include "SelectionBytes.h"
#include "Span.h"

namespace quillmar::memo {

// A span of shared codes as the UTF-8 the memo shows them as, made piece by
// piece whenever it is asked for: the clipboard holds no copy of its own.
class CodesAsUtf8 : public ui::SelectionBytes {
 public:
  CodesAsUtf8(SharedCodes codes, Span span) : codes_(std::move(codes)), span_(span) {}

  std::string_view Codes() const {
    return std::string_view(*codes_).substr(span_.start, span_.Length());
  }
  // The codes, where the span is all of them.
  SharedCodes Whole() const { return span_.Length() == codes_->size() ? codes_ : nullptr; }
  // CR LF becomes one byte; a character takes three bytes at most.
  std::size_t LeastSize() const override { return span_.Length() / 2; }
  std::size_t MostSize() const override { return span_.Length() * 3; }
  std::unique_ptr<ui::SelectionPieces> Read() const override;

 private:
  SharedCodes codes_;
  Span span_;
};

}  // namespace quillmar::memo
