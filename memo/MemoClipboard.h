#pragma once

#include <QClipboard>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "MemoText.h"
#include "Span.h"
#include "Utf8Text.h"

namespace quillmar::memo {

// The memos' copies and pastes. On X11 the program serves and reads X's
// CLIPBOARD and PRIMARY itself, as UTF-8 in pieces and without copies of
// the text; elsewhere, and for programs that offer no UTF-8, Qt's
// clipboard carries them.

// Offers the span of `codes` as the clipboard or the X selection.
void PutOnClipboard(const SharedCodes& codes, Span span, QClipboard::Mode mode);

// The codes a paste puts in, with room to type into (MemoText::Roomy);
// nothing where there is no text to paste or its owner stopped sending it.
// Where the paste replaces a whole text (`replacesAll`) by the whole of
// codes a memo copied, those codes themselves, shared.
std::optional<std::variant<std::string, SharedCodes>> CodesToPaste(QClipboard::Mode mode,
                                                                   bool replacesAll);

// Whether a paste would put text in.
bool CanPaste(QClipboard::Mode mode);

// Appends the codes of UTF-8 `bytes` in small pieces, so that the mapping's
// working room stays small however long the text.
void AppendUtf8(codepage::Utf8ToCodes& mapping, std::string_view bytes, bool last,
                std::string& codes);

}  // namespace quillmar::memo
