#include "datafile/value_decoder.h"

#include "datafile/cp932.h"
#include "datafile/line_table.h"

namespace datafile {
namespace {

// "＝" in code page 932.
constexpr char SeparatorBytes[] = "\x81\x81";

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The bytes up to and including the first "＝", found character by
// character; empty when there is none.
QByteArrayView CaptionOf(QByteArrayView line)
{
    for (qsizetype i = 0; i + 1 < line.size();) {
        if (line[i] == SeparatorBytes[0] && line[i + 1] == SeparatorBytes[1])
            return line.first(i + 2);
        i += IsLeadByte(static_cast<unsigned char>(line[i])) ? 2 : 1;
    }
    return {};
}

}  // namespace

std::optional<QString> ValueDecoder::value(int number, QByteArrayView line)
{
    QByteArray& caption = captions_[static_cast<std::size_t>(number)];
    if (!caption.isEmpty() && line.startsWith(caption))
        return DecodeCp932(line.sliced(caption.size()));

    const std::optional<QString> text = DecodeCp932(line);
    if (!text)
        return std::nullopt;
    const qsizetype separator = text->indexOf(ValueSeparator);
    if (separator < 0)
        return text;
    // Remembered only when the bytes found are the caption that the decoder
    // saw: the same text up to and including its first "＝".
    const QByteArrayView found = CaptionOf(line);
    if (!found.isEmpty() && found.size() <= MaxCaptionBytes
        && DecodeCp932(found) == QStringView(*text).first(separator + 1))
        caption = found.toByteArray();
    return text->sliced(separator + 1);
}

}  // namespace datafile
