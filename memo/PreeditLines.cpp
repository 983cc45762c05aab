#include "PreeditLines.h"

namespace quillmar::memo {

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): three places in one text
PreeditLines::PreeditLines(std::string_view codes, std::size_t from, std::size_t to, std::size_t at,
                           std::string_view preedit, const LineWrap::Advances& advances,
                           std::int32_t width)
    : from_(from), at_(at), length_(preedit.size()) {
  codes_.reserve(to - from + preedit.size());
  codes_.append(codes.substr(from, at - from));
  codes_.append(preedit);
  codes_.append(codes.substr(at, to - at));
  wrap_.SetMetrics(advances, width);
}

std::size_t PreeditLines::FromMemo(std::size_t pos) const {
  if (pos <= from_) return 0;
  return pos <= at_ ? pos - from_ : pos - from_ + length_;
}

}  // namespace quillmar::memo
