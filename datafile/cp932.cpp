#include "datafile/cp932.h"

#include <QStringEncoder>

#include <unicode/ucnv.h>

#include <algorithm>

namespace datafile {
namespace {

constexpr const char* CodecName = "windows-31j";

// The decoder is ICU's own converter, opened once per thread and kept: ICU
// looks the name up and builds its tables on every opening, which costs more
// than decoding a whole data file. Qt 6.4's QStringDecoder cannot be kept,
// because it reports invalid bytes on its first decode only. This is the
// converter behind Qt's "windows-31j", and stopping at the first invalid
// sequence gives exactly Qt's verdict on every byte sequence.
class Decoder {
public:
    Decoder()
    {
        UErrorCode error = U_ZERO_ERROR;
        converter_ = ucnv_open(CodecName, &error);
        if (U_FAILURE(error)) {
            converter_ = nullptr;
            return;
        }
        ucnv_setToUCallBack(converter_, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    }
    ~Decoder()
    {
        if (converter_)
            ucnv_close(converter_);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    std::optional<QString> decode(QByteArrayView bytes)
    {
        if (!converter_)
            return std::nullopt;
        // Every character of the page is one byte or two, and in the BMP.
        QString text(bytes.size(), Qt::Uninitialized);
        UChar* const begin = reinterpret_cast<UChar*>(text.data());
        UChar* target = begin;
        const char* source = bytes.data();
        UErrorCode error = U_ZERO_ERROR;
        // Flushed: a lead byte cut off at the end is an error, not kept for
        // the next call.
        ucnv_toUnicode(converter_, &target, begin + text.size(), &source, source + bytes.size(), nullptr, true, &error);
        if (U_FAILURE(error)) {
            ucnv_reset(converter_);
            return std::nullopt;
        }
        text.truncate(target - begin);
        return text;
    }

private:
    UConverter* converter_ = nullptr;
};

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
    // Printable ASCII is itself in the page (unlike some control codes, which
    // ICU's table exchanges), and most values are nothing else.
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return b >= 0x20 && b <= 0x7E; }))
        return QString::fromLatin1(bytes);
    thread_local Decoder decoder;
    return decoder.decode(bytes);
}

QString FirstUnencodable(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = text.mid(i, length);
        if (!EncodeCp932(character))
            return character.toString();
        i += length;
    }
    return QString();
}

}  // namespace datafile
