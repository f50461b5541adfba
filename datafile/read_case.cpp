#include "datafile/read_case.h"

#include "datafile/cp932.h"
#include "datafile/line_table.h"
#include "datafile/messages.h"

#include "calc/bore_table.h"
#include "calc/numeric_text.h"

#include <algorithm>
#include <array>

namespace datafile {
namespace {

CaseError Error(CaseErrorKind kind, int line, const QString& detail = QString())
{
    return CaseError{kind, line, LoadErrorMessage(kind, line, detail)};
}

// Where a line's bytes lie, without its line end.
struct LineSpan {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// Finds lines 1 to 42 in bytes. Stops at the first line that is missing,
// too long or cut off by a failed read, and says so; count tells how many
// lines were found before it.
struct Lines {
    std::array<LineSpan, CaseLineCount> spans;
    int count = 0;
    std::optional<CaseError> stop;
};

Lines FindLines(QByteArrayView bytes, HeadEnd end)
{
    Lines lines;
    qsizetype at = 0;
    for (int number = 1; number <= CaseLineCount; ++number) {
        // A line end further away than the limit allows is not looked for.
        const QByteArrayView rest = bytes.sliced(at);
        const qsizetype lineEnd = rest.first(std::min<qsizetype>(rest.size(), MaxLineBytes + 2)).indexOf('\n');
        LineSpan span{at, lineEnd < 0 ? bytes.size() : at + lineEnd};
        if (lineEnd >= 0) {
            at += lineEnd + 1;
            if (span.end > span.begin && bytes[span.end - 1] == '\r')
                --span.end;
        } else if (rest.size() > MaxLineBytes || end == HeadEnd::LineTooLong) {
            lines.stop = Error(CaseErrorKind::LineTooLong, number);
            return lines;
        } else if (end == HeadEnd::ReadFailed) {
            lines.stop = Error(CaseErrorKind::ReadFailed, number);
            return lines;
        } else if (rest.isEmpty()) {
            lines.stop = Error(CaseErrorKind::MissingLine, number);
            return lines;
        } else {
            at = bytes.size();  // the last line, without a line end
        }
        if (span.end - span.begin > MaxLineBytes) {
            lines.stop = Error(CaseErrorKind::LineTooLong, number);
            return lines;
        }
        lines.spans[static_cast<std::size_t>(number - 1)] = span;
        lines.count = number;
    }
    return lines;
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

bool IsDecoded(const CaseLine& line) { return line.kind == LineKind::Value || line.kind == LineKind::DiameterRow; }

// Takes the decoded text of one line apart into the fields it carries.
std::optional<CaseError> TakeLine(const CaseLine& line, int number, QStringView text, CaseFile& file)
{
    if (line.kind == LineKind::Value) {
        const QString value = ValueOf(text).toString();
        if (std::optional<CaseError> error = CheckValue(line, number, value))
            return error;
        file.setValue(line.value, value);
        return std::nullopt;
    }
    const std::optional<RowTexts> row = DiameterRowOf(text);
    if (!row)
        return Error(CaseErrorKind::MissingHyphen, number, text.toString());
    file.setValue(line.value, row->before);
    file.setValue(line.after, row->after);
    return std::nullopt;
}

// Lines first .. last (numbers), all of them decoded lines. They are decoded
// in one piece, with the line ends between them: code page 932 is stateless
// and no two-byte character holds a CR or an LF, so the piece decodes to the
// lines' texts joined by their line ends exactly when each line decodes on
// its own. Only a piece that fails is decoded again line by line, to find
// the line to name.
std::optional<CaseError> TakeRun(int first, int last, QByteArrayView bytes, const Lines& lines, CaseFile& file)
{
    const auto span = [&](int number) { return lines.spans[static_cast<std::size_t>(number - 1)]; };
    const std::optional<QString> piece = DecodeCp932(bytes.sliced(span(first).begin, span(last).end - span(first).begin));
    qsizetype at = 0;
    for (int number = first; number <= last; ++number) {
        std::optional<QString> own;
        QStringView text;
        if (piece) {
            const qsizetype lineEnd = number < last ? piece->indexOf(u'\n', at) : piece->size();
            text = QStringView(*piece).sliced(at, lineEnd - at);
            at = lineEnd + 1;
            if (number < last && text.endsWith(u'\r'))
                text.chop(1);
        } else {
            own = DecodeCp932(bytes.sliced(span(number).begin, span(number).end - span(number).begin));
            if (!own)
                return Error(CaseErrorKind::NotCp932, number);
            text = *own;
        }
        if (std::optional<CaseError> error = TakeLine(CaseLineAt(number), number, text, file))
            return error;
    }
    return std::nullopt;
}

}  // namespace

QStringView ValueOf(QStringView line)
{
    const qsizetype separator = line.indexOf(ValueSeparator);
    return separator < 0 ? line : line.sliced(separator + 1);
}

QString ValueOf(const QString& line) { return ValueOf(QStringView(line)).toString(); }

std::optional<RowTexts> DiameterRowOf(QStringView line)
{
    const qsizetype hyphen = line.indexOf(u'-');
    if (hyphen < 0)
        return std::nullopt;
    const qsizetype greater = line.indexOf(u'>');
    return RowTexts{line.first(hyphen).toString(), (greater < 0 ? line : line.sliced(greater + 1)).toString()};
}

ReadResult ReadCase(QByteArrayView bytes, HeadEnd end)
{
    const Lines lines = FindLines(bytes, end);
    ReadResult result;
    // The name line and the headings are never examined, not even decoded;
    // the lines between them are taken in runs.
    for (int first = 1; first <= lines.count && !result.error; ++first) {
        if (!IsDecoded(CaseLineAt(first)))
            continue;
        int last = first;
        while (last < lines.count && IsDecoded(CaseLineAt(last + 1)))
            ++last;
        result.error = TakeRun(first, last, bytes, lines, result.file);
        first = last;
    }
    if (!result.error)
        result.error = lines.stop;
    if (result.error)
        result.file = CaseFile();
    return result;
}

ReadResult ReadCase(QIODevice& device)
{
    CaseHead head;
    const HeadEnd end = head.gather([&device](char* into, qint64 room) { return device.read(into, room); });
    return ReadCase(head.bytes(), end);
}

ReadResult ReadCase(const QByteArray& bytes) { return ReadCase(QByteArrayView(bytes), HeadEnd::EndOfFile); }

}  // namespace datafile
