#pragma once

// The program's text is single-byte, in Windows-1252, with CR LF line
// breaks, so that a text gives the same ciphertext on every platform. These
// two functions map between that text and Qt's Unicode text as the controls
// show it.
//
// The mapping is lossless for every code 0-255: control codes that a text
// widget would swallow or turn into a line break (NUL, a lone CR, a lone LF,
// TAB, ...) are shown as the Unicode control pictures (U+2400 ff.), DEL as
// U+2421, and the five codes Windows-1252 leaves undefined as the C1 code
// points of the same value. Only the pair CR LF becomes a line break.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillmar::forms {

// Unicode as shown by a control -> single-byte codes. Any line break (LF,
// CR LF, a lone CR, U+2028, U+2029) becomes CR LF; a character that
// Windows-1252 cannot hold becomes '?'.
std::string toSingleByte(QStringView text);

// Single-byte codes -> Unicode as a control shows them, with '\n' for CR LF.
QString fromSingleByte(std::string_view text);

// The character that shows one code on its own (a CR or LF outside a pair
// included).
char16_t ShownAs(std::uint8_t code);
// Whether that character is a stand-in for a code that has no visible
// character of its own; a memo draws these apart from the text's own.
bool IsStandIn(std::uint8_t code);

}  // namespace quillmar::forms
