#pragma once
// Decoding the value lines of data files, one file after another. Every file
// that the calculator writes has the same caption in front of "＝" on each
// line, and decoding those Japanese captions would be most of the work of
// reading a file. So each line's caption bytes, once decoded and found to be
// code page 932, are remembered, and a later line that starts with the same
// bytes has only its value decoded. The result is exactly that of decoding
// the whole line: the page is stateless, and the caption ends at a character
// boundary.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

namespace datafile {

class ValueDecoder {
public:
    // The value of value line number (1 .. 42): the text after its first
    // "＝", or the whole text; nothing when the line is not code page 932.
    std::optional<QString> value(int number, QByteArrayView line);

private:
    // A caption longer than this is not remembered.
    static constexpr qsizetype MaxCaptionBytes = 256;
    std::array<QByteArray, 43> captions_;  // caption bytes and "＝", by line number
};

}  // namespace datafile
