#include "MemoClipboard.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QMimeData>
#include <new>

#include "CodesAsUtf8.h"
#include "SingleByteMimeData.h"
#include "XClipboard.h"

namespace quillmar::memo {
namespace {

ui::XSelection selectionOf(QClipboard::Mode mode) {
  return mode == QClipboard::Selection ? ui::XSelection::Primary : ui::XSelection::Clipboard;
}

// Whether Qt's clipboard holds what another control of this program put
// there: Qt serves it from this thread, so it cannot be read over X here.
bool qtOwns(QClipboard::Mode mode) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
}

// Room for a text whose owner does not tell its size (xclip does not): as
// much address space as half the machine's memory, which takes no memory
// until written, so that the codes are not copied as they grow.
std::string roomForUntoldSize() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  std::size_t room = pages > 0 && pageSize > 0
                         ? static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize) / 2
                         : std::size_t{1} << 30;
  for (; room >= (std::size_t{1} << 20); room /= 2) {
    try {
      return MemoText::Roomy(room);
    } catch (const std::bad_alloc&) {
      // A system that counts address space as memory: less room.
    }
  }
  return {};
}

// Another program's text as it comes, made into codes piece by piece.
class CodesReceiver : public ui::SelectionReceiver {
 public:
  void Expect(std::size_t leastSize) override {
    told_ = true;
    codes_ = MemoText::Roomy(leastSize);
  }
  void Take(std::string_view bytes, bool last) override {
    if (!told_) {
      // A text in one piece tells its size by itself.
      codes_ = last ? MemoText::Roomy(bytes.size()) : roomForUntoldSize();
      told_ = true;
    }
    AppendUtf8(mapping_, bytes, last, codes_);
  }
  std::string Codes() && { return std::move(codes_); }

 private:
  std::string codes_;
  codepage::Utf8ToCodes mapping_;
  bool told_ = false;
};

std::optional<std::string> codesFromQt(QClipboard::Mode mode) {
  const QMimeData* source = QGuiApplication::clipboard()->mimeData(mode);
  if (!source || !source->hasText()) return std::nullopt;
  return SingleByteMimeData::PastedCodes(*source);
}

}  // namespace

void AppendUtf8(codepage::Utf8ToCodes& mapping, std::string_view bytes, bool last,
                std::string& codes) {
  constexpr std::size_t kPiece = std::size_t{64} << 10;
  do {
    const std::string_view piece = bytes.substr(0, kPiece);
    bytes.remove_prefix(piece.size());
    // The mapping makes room for two codes a byte; the room grows by half,
    // so that a text longer than its owner said is not copied at every piece.
    const std::size_t needed = codes.size() + 2 * piece.size() + 4;
    if (needed > codes.capacity()) codes.reserve(std::max(needed, codes.capacity() / 2 * 3));
    mapping.Map(piece, last && bytes.empty(), codes);
  } while (!bytes.empty());
}

void PutOnClipboard(const SharedCodes& codes, Span span, QClipboard::Mode mode) {
  if (ui::XClipboard* x = ui::XClipboard::Instance()) {
    if (x->Offer(selectionOf(mode), std::make_shared<CodesAsUtf8>(codes, span))) return;
  }
  QGuiApplication::clipboard()->setMimeData(new SingleByteMimeData(codes, span), mode);
}

std::optional<std::variant<std::string, SharedCodes>> CodesToPaste(QClipboard::Mode mode,
                                                                   bool replacesAll) {
  ui::XClipboard* x = ui::XClipboard::Instance();
  if (!x || qtOwns(mode)) return codesFromQt(mode);
  if (const auto own =
          std::dynamic_pointer_cast<const CodesAsUtf8>(x->Offered(selectionOf(mode)))) {
    if (own->Codes().empty()) return std::nullopt;
    if (replacesAll && own->Whole()) return own->Whole();
    std::string codes = MemoText::Roomy(own->Codes().size());
    codes.append(own->Codes());
    return codes;
  }
  CodesReceiver receiver;
  switch (x->Read(selectionOf(mode), receiver)) {
    case ui::XClipboard::Outcome::Read: {
      // As in Qt's text field, an empty text pastes nothing, nor deletes the selection.
      std::string codes = std::move(receiver).Codes();
      if (codes.empty()) return std::nullopt;
      return codes;
    }
    case ui::XClipboard::Outcome::Failed:
      return std::nullopt;
    case ui::XClipboard::Outcome::NotUtf8:
      break;
  }
  return codesFromQt(mode);
}

bool CanPaste(QClipboard::Mode mode) {
  ui::XClipboard* x = ui::XClipboard::Instance();
  if (x && !qtOwns(mode)) {
    if (const auto offered = x->Offered(selectionOf(mode))) return offered->MostSize() > 0;
  }
  const QMimeData* source = QGuiApplication::clipboard()->mimeData(mode);
  return source && source->hasText() && !source->text().isEmpty();
}

}  // namespace quillmar::memo
