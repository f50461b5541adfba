#pragma once
// Code page 932 (Shift_JIS with the Windows extensions), the encoding of the
// data file in both directions. Qt reaches it through ICU as "windows-31j".
// The code page is stateless, so any text may be converted piece by piece.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace datafile {

// The bytes of text, or nothing when a character has no code in the page or
// would not come back as itself when decoded (a lone surrogate, for one).
std::optional<QByteArray> EncodeCp932(QStringView text);

// The text of bytes, or nothing for a byte sequence that is not valid in the
// page, a lead byte cut off at the end included.
std::optional<QString> DecodeCp932(QByteArrayView bytes);

// The first character of text that EncodeCp932 refuses, a surrogate pair
// kept whole; the empty text when every character has a code.
QString FirstUnencodable(QStringView text);

}  // namespace datafile
