#include "datafile/cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace datafile {
namespace {

constexpr const char* CodecName = "windows-31j";

}  // namespace

std::optional<QByteArray> EncodeCp932(QStringView text)
{
    QStringEncoder encoder(CodecName, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (!encoder.isValid() || encoder.hasError())
        return std::nullopt;
    // ICU drops a lone surrogate without reporting it, and a best-fit mapping
    // would write another character: only what reads back unchanged is kept.
    const std::optional<QString> back = DecodeCp932(bytes);
    if (!back || *back != text)
        return std::nullopt;
    return bytes;
}

std::optional<QString> DecodeCp932(QByteArrayView bytes)
{
    // Stateless: a cut-off lead byte at the end is an error, not kept for a
    // next call that never comes.
    QStringDecoder decoder(CodecName, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (!decoder.isValid() || decoder.hasError())
        return std::nullopt;
    return text;
}

QString FirstUnencodable(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = text.mid(i, length);
        if (!EncodeCp932(character))
            return character.toString();
        i += length;
    }
    return QString();
}

}  // namespace datafile
