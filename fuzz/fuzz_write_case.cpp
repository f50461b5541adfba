// The data file writer on arbitrary field texts and file names: whatever it
// writes, the reader gives back as the same values. The values that a load
// checks (nominal size, counts, options) get only values the windows can
// hold, since a spinner or a list-only box holds nothing else, and a text
// only as much as its text box holds.

#include "case_file_fields.h"
#include "check.h"
#include "fuzz_input.h"

#include "calc/bore_table.h"
#include "datafile/field_limits.h"
#include "datafile/line_table.h"
#include "datafile/messages.h"
#include "datafile/read_case.h"
#include "datafile/write_case.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

using datafile::Field;

using namespace datafile;

namespace {

QString ValueFor(ValueRule rule, FuzzInput& in)
{
    switch (rule) {
    case ValueRule::Any: return in.text();
    case ValueRule::NominalSize: {
        const QStringList& sizes = calc::NominalSizes();
        const int pick = in.byte() % (sizes.size() + 1);
        return pick == 0 ? QString() : sizes[pick - 1];
    }
    case ValueRule::Count: return QString::number(in.bits<std::uint16_t>() % (CountMaximum + 1));
    case ValueRule::CheckValue: return QString::number(in.byte() % 3);
    }
    return {};
}

// What a text box keeps of text.
QString Held(Field field, const QString& text)
{
    const int limit = FieldMaxLength(field);
    return limit > 0 ? text.left(limit) : text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const QString title = in.text();
    CaseFile file;
    for (int number = 1; number <= CaseLineCount; ++number) {
        const CaseLine& line = CaseLineAt(number);
        if (line.kind == LineKind::Value) {
            file.setValue(line.value, Held(line.value, ValueFor(line.rule, in)));
        } else if (line.kind == LineKind::DiameterRow) {
            file.setValue(line.value, Held(line.value, in.text()));
            file.setValue(line.after, Held(line.after, in.text()));
        }
    }
    const QString report = in.text();
    const QStringList list = in.text().split(u'\n');

    const CaseFileFields fields(file, report, list);
    const EncodedCase encoded = EncodeCase(title, fields);
    if (!encoded.ok()) {
        FUZZ_CHECK(encoded.bytes.isEmpty(), QStringLiteral("a refused case still has bytes"));
        FUZZ_CHECK(encoded.refusal->line >= 1, QString::number(encoded.refusal->line));
        FUZZ_CHECK(!encoded.refusal->character.isEmpty(), encoded.refusal->name);
        return 0;
    }
    const ReadResult read = ReadCase(encoded.bytes);
    FUZZ_CHECK(read.ok(), CaseErrorMessage(*read.error));
    FUZZ_CHECK(read.file == file, FirstDifference(file, read.file));
    return 0;
}
