#pragma once

// The program's text is single-byte, in Windows-1252, with CR LF line
// breaks, so that a text gives the same ciphertext on every platform. These
// functions map between that text and Qt's Unicode text as the controls
// show it.
//
// The mapping is lossless for every code 0-255, and every code shows as one
// visible character: a code whose own character shows as nothing or as
// something else (the control codes, DEL, the five codes Windows-1252 leaves
// undefined, the no-break space, the soft hyphen) shows as a stand-in, a
// symbol no text of the code page holds, and the stand-in reads back as that
// code. In a memo the pair CR LF is a line break.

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

// Single-byte codes -> Unicode as a memo shows them, with '\n' for CR LF.
QString fromSingleByte(std::string_view text);
// Single-byte codes -> Unicode as a one-line field shows them: every code
// as its own character, CR LF as the two pictures.
QString fromSingleByteLine(std::string_view text);

// The character that shows one code on its own.
char16_t ShownAs(std::uint8_t code);
// Whether that character is a stand-in rather than the code's own; a memo
// draws stand-ins apart from the text's own characters.
bool IsStandIn(std::uint8_t code);

}  // namespace quillmar::forms
