#include "CodesAsUtf8.h"

#include "Utf8Text.h"

namespace quillmar::memo {
namespace {

class Pieces : public ui::SelectionPieces {
 public:
  Pieces(SharedCodes codes, std::string_view span) : codes_(std::move(codes)), left_(span) {}

  bool Next(std::size_t about, std::string& bytes) override {
    if (done_) return false;
    // Three bytes a code at most, and a CR held back from the piece before.
    const std::size_t count =
        std::max<std::size_t>(1, (about - std::min<std::size_t>(about, 3)) / 3);
    const std::string_view piece = left_.substr(0, count);
    left_.remove_prefix(piece.size());
    done_ = left_.empty();
    mapping_.Map(piece, done_, bytes);
    return true;
  }

 private:
  SharedCodes codes_;  // kept alive while another program reads
  std::string_view left_;
  codepage::CodesToUtf8 mapping_;
  bool done_ = false;
};

}  // namespace

std::unique_ptr<ui::SelectionPieces> CodesAsUtf8::Read() const {
  return std::make_unique<Pieces>(codes_, Codes());
}

}  // namespace quillmar::memo
