#include "datafile/write_case.h"

#include "datafile/cp932.h"
#include "datafile/line_table.h"

namespace datafile {
namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// Appends the code page 932 bytes of text; on failure records where the
// unencodable character came from and returns false.
class Writer {
public:
    bool put(const QString& text, int line, std::optional<Field> field, const QString& name)
    {
        if (const std::optional<QByteArray> bytes = EncodeCp932(text)) {
            encoded_.bytes += *bytes;
            return true;
        }
        encoded_.refusal = Unencodable{line, field, name, FirstUnencodable(text)};
        encoded_.bytes.clear();
        return false;
    }
    void endLine() { encoded_.bytes += LineEnd; }
    EncodedCase result() const { return encoded_; }

private:
    EncodedCase encoded_;
};

// Line 1 is never read back, so a file name with a character that the code
// page lacks ("café.txt") is written with "?" for it rather than refusing the save.
QString EncodableTitle(const QString& title)
{
    QString result;
    for (qsizetype i = 0; i < title.size();) {
        const qsizetype length = title[i].isHighSurrogate() && i + 1 < title.size() ? 2 : 1;
        const QStringView character = QStringView(title).mid(i, length);
        result += EncodeCp932(character) ? character.toString() : QStringLiteral("?");
        i += length;
    }
    return result;
}

// How a message names the caption in front of a value.
QString CaptionName(const CaseLine& line) { return line.name + QStringLiteral("の見出し"); }

bool PutCaseLine(Writer& out, const CaseLine& line, int number, const QString& title, const CaseFields& fields)
{
    switch (line.kind) {
    case LineKind::Title:
        return out.put(QStringLiteral("[") + EncodableTitle(title) + QStringLiteral("]"), number, std::nullopt, line.name);
    case LineKind::Section:
        return out.put(line.section, number, std::nullopt, line.name);
    case LineKind::Value:
        return out.put(fields.text(line.caption), number, line.caption, CaptionName(line))
            && out.put(QString(ValueSeparator), number, std::nullopt, line.name)
            && out.put(fields.text(line.value), number, line.value, line.name);
    case LineKind::DiameterRow:
        return out.put(fields.text(line.value), number, line.value, line.beforeName)
            && out.put(RowSeparator, number, std::nullopt, line.name)
            && out.put(fields.text(line.after), number, line.after, line.afterName);
    }
    return false;
}

}  // namespace

EncodedCase EncodeCase(const QString& title, const CaseFields& fields)
{
    Writer out;
    for (int number = 1; number <= CaseLineCount; ++number) {
        if (!PutCaseLine(out, CaseLineAt(number), number, title, fields))
            return out.result();
        out.endLine();
    }
    out.endLine();  // the empty line between the case and the report

    // The report keeps its own line breaks, so it may take several lines;
    // each is put on its own only so that a refusal can name its line.
    const QString report = fields.text(Field::Text3);
    int line = ReportFirstLine;
    for (qsizetype start = 0;; ++line) {
        const qsizetype lineFeed = report.indexOf(u'\n', start);
        const qsizetype end = lineFeed < 0 ? report.size() : lineFeed + 1;
        if (!out.put(report.mid(start, end - start), line, Field::Text3, QStringLiteral("計算結果の表示")))
            return out.result();
        if (lineFeed < 0)
            break;
        start = end;
    }
    out.endLine();

    const QStringList entries = fields.listEntries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        ++line;
        if (!out.put(entries[i], line, std::nullopt, QStringLiteral("計算結果格納の %1 番目").arg(i + 1)))
            return out.result();
        out.endLine();
    }
    return out.result();
}

}  // namespace datafile
