#include "batch/case_outcome.h"

#include "datafile/case_run_input.h"
#include "datafile/read_case_file.h"
#include "datafile/visible_controls.h"

#include "calc/messages.h"

#include <QDir>
#include <QFile>

namespace batch {
namespace {

const QString LineBreak = QStringLiteral("\r\n");

// A value from the file may hold a lone CR or another control character,
// never a line feed: every CR LF in a message is the message's own.
QString VisibleMessage(const QString& message)
{
    if (!message.contains(LineBreak))
        return datafile::VisibleControls(message);
    QStringList lines = message.split(LineBreak);
    for (QString& line : lines)
        line = datafile::VisibleControls(line);
    return lines.join(LineBreak);
}

CaseOutcome Refused(const QString& message)
{
    CaseOutcome outcome;
    outcome.message = VisibleMessage(message);
    return outcome;
}

}  // namespace

CaseOutcome ComputeCaseFile(const QString& path) { return ComputeCaseFile(QFile::encodeName(path), path); }

CaseOutcome ComputeCaseFile(QByteArrayView nativePath, const QString& shownName, Needs needs)
{
    const datafile::FileReadResult read = datafile::ReadCaseFile(nativePath, shownName);
    // The calculator's open command passes over a name that names nothing;
    // a name given on the command line is meant, so it is reported.
    if (read.missing)
        return Refused(QStringLiteral("データファイル %1 が見つかりません。").arg(QDir::toNativeSeparators(shownName)));
    if (!read.read.ok())
        return Refused(read.read.error->message);
    const datafile::CaseRunInput input = datafile::RunInputOf(read.read.file);
    if (!input.ok())
        return Refused(*input.mixerRefusal);

    CaseOutcome outcome;
    outcome.run = needs == Needs::Report ? calc::CalculationRun(input.input) : calc::CalculationFigures(input.input);
    if (!outcome.run.ok())
        outcome.message = VisibleMessage(calc::RefusalMessage(*outcome.run.refusal));
    return outcome;
}

}  // namespace batch
