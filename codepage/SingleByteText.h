#pragma once

// The program's text is single-byte, in Windows-1252 (Windows1252.h), with
// CR LF line breaks, so that a text gives the same ciphertext on every
// platform. These functions map between that text and Qt's Unicode text as
// the controls show it, losslessly for every code 0-255. In a memo the pair
// CR LF is a line break.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>

#include "Windows1252.h"

namespace quillmar::codepage {

// Unicode as shown by a control -> single-byte codes. Any line break (LF,
// CR LF, a lone CR, U+2028, U+2029) becomes CR LF; a character that
// Windows-1252 cannot hold becomes '?'.
std::string toSingleByte(QStringView text);

// Single-byte codes -> Unicode as a memo shows them, with '\n' for CR LF.
QString fromSingleByte(std::string_view text);
// Single-byte codes -> Unicode as a one-line field shows them: every code
// as its own character, CR LF as the two pictures.
QString fromSingleByteLine(std::string_view text);

}  // namespace quillmar::codepage
