#include "datafile/read_case.h"

#include "datafile/cp932.h"
#include "datafile/field_limits.h"
#include "datafile/line_table.h"
#include "datafile/messages.h"

#include "calc/bore_table.h"
#include "calc/numeric_text.h"

#include <QBuffer>

namespace datafile {
namespace {

CaseError Error(CaseErrorKind kind, int line, const QString& detail = QString())
{
    return CaseError{kind, line, LoadErrorMessage(kind, line, detail)};
}

// One line without its line end, or the error that stops the read.
struct RawLine {
    QByteArray bytes;
    std::optional<CaseError> error;
};

RawLine ReadRawLine(QIODevice& device, int number)
{
    // In pieces, so that a short line takes a short buffer: one buffer of the
    // whole limit per line cost a mebibyte for every line of every file.
    constexpr qint64 PieceBytes = 4096;
    QByteArray bytes;
    bool failed = false;
    while (!bytes.endsWith('\n') && bytes.size() <= MaxLineBytes + 2) {
        const QByteArray piece = device.readLine(PieceBytes + 1);  // readLine(n) gives at most n - 1 bytes
        if (piece.isEmpty()) {
            failed = !device.atEnd();
            break;
        }
        bytes += piece;
    }
    if (failed)
        return {{}, Error(CaseErrorKind::ReadFailed, number)};
    if (bytes.isEmpty())
        return {{}, Error(CaseErrorKind::MissingLine, number)};
    const bool ended = bytes.endsWith('\n');
    if (ended) {
        bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
    }
    // Not ended before the end of the file: the loop stopped at the limit.
    if (bytes.size() > MaxLineBytes || (!ended && !device.atEnd()))
        return {{}, Error(CaseErrorKind::LineTooLong, number)};
    return {bytes, std::nullopt};
}

// How a value line and a diameter row are taken apart. A value is the text
// after the first "＝", or the whole line without one. A row's before-text
// is the text in front of its first "-" (no "-": nothing); its after-text
// the text after its first ">", or the whole row without one.
struct RowTexts {
    QString before;
    QString after;
};

QString ValueOf(const QString& line)
{
    const qsizetype separator = line.indexOf(ValueSeparator);
    return separator < 0 ? line : line.mid(separator + 1);
}

std::optional<RowTexts> DiameterRowOf(const QString& line)
{
    const qsizetype hyphen = line.indexOf(u'-');
    if (hyphen < 0)
        return std::nullopt;
    const qsizetype greater = line.indexOf(u'>');
    return RowTexts{line.left(hyphen), greater < 0 ? line : line.mid(greater + 1)};
}

std::optional<CaseError> CheckValue(const CaseLine& line, int number, const QString& value)
{
    switch (line.rule) {
    case ValueRule::Any:
        return std::nullopt;
    case ValueRule::NominalSize:
        if (value.isEmpty() || calc::NominalSizes().contains(value))
            return std::nullopt;
        return Error(CaseErrorKind::BadNominalSize, number, value);
    case ValueRule::Count: {
        const std::optional<std::int16_t> count = calc::RoundToInteger(value);
        if (count && *count >= CountMinimum && *count <= CountMaximum)
            return std::nullopt;
        return Error(CaseErrorKind::BadCount, number, value);
    }
    case ValueRule::CheckValue: {
        const std::optional<std::int16_t> check = calc::RoundToInteger(value);
        if (check && *check >= 0 && *check <= 2)
            return std::nullopt;
        return Error(CaseErrorKind::BadCheckValue, number, value);
    }
    }
    return std::nullopt;
}

// A value longer than its field would be cut short by the field's text box
// without a word, and the case computed would not be the file's.
std::optional<CaseError> CheckLength(Field field, int number, const QString& value, const QString& side = QString())
{
    const int limit = FieldMaxLength(field);
    if (limit == 0 || value.size() <= limit)
        return std::nullopt;
    return CaseError{CaseErrorKind::ValueTooLong, number, TooLongValueMessage(number, side, value.size(), limit)};
}

// Takes one line apart into the fields it carries.
std::optional<CaseError> TakeLine(const CaseLine& line, int number, const QByteArray& bytes, CaseFile& file)
{
    // The name line and the headings are never examined, not even decoded.
    if (line.kind == LineKind::Title || line.kind == LineKind::Section)
        return std::nullopt;
    const std::optional<QString> text = DecodeCp932(bytes);
    if (!text)
        return Error(CaseErrorKind::NotCp932, number);
    if (line.kind == LineKind::Value) {
        const QString value = ValueOf(*text);
        if (std::optional<CaseError> error = CheckValue(line, number, value))
            return error;
        if (std::optional<CaseError> error = CheckLength(line.value, number, value))
            return error;
        file.setValue(line.value, value);
        return std::nullopt;
    }
    const std::optional<RowTexts> row = DiameterRowOf(*text);
    if (!row)
        return Error(CaseErrorKind::MissingHyphen, number, *text);
    if (std::optional<CaseError> error = CheckLength(line.value, number, row->before, QStringLiteral("「->」の前")))
        return error;
    if (std::optional<CaseError> error = CheckLength(line.after, number, row->after, QStringLiteral("「->」の後")))
        return error;
    file.setValue(line.value, row->before);
    file.setValue(line.after, row->after);
    return std::nullopt;
}

}  // namespace

ReadResult ReadCase(QIODevice& device)
{
    ReadResult result;
    for (int number = 1; number <= CaseLineCount; ++number) {
        RawLine raw = ReadRawLine(device, number);
        if (!raw.error)
            raw.error = TakeLine(CaseLineAt(number), number, raw.bytes, result.file);
        if (raw.error) {
            result.error = raw.error;
            result.file = CaseFile();
            return result;
        }
    }
    return result;
}

ReadResult ReadCase(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadCase(buffer);
}

}  // namespace datafile
