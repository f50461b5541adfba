#include "batch/case_outcome.h"

#include "datafile/case_run_input.h"
#include "datafile/read_case_file.h"

#include "calc/messages.h"

#include <QDir>

namespace batch {
namespace {

CaseOutcome Refused(const QString& message)
{
    CaseOutcome outcome;
    outcome.message = message;
    return outcome;
}

}  // namespace

CaseOutcome ComputeCaseFile(const QString& path)
{
    const datafile::FileReadResult read = datafile::ReadCaseFile(path);
    // The calculator's open command passes over a name that names nothing;
    // a name given on the command line is meant, so it is reported.
    if (read.missing)
        return Refused(QStringLiteral("データファイル %1 が見つかりません。").arg(QDir::toNativeSeparators(path)));
    if (!read.read.ok())
        return Refused(read.read.error->message);
    const datafile::CaseRunInput input = datafile::RunInputOf(read.read.file);
    CaseOutcome outcome = input.ok() ? CaseOutcome{} : Refused(*input.mixerRefusal);
    outcome.read = true;
    outcome.file = read.read.file;
    outcome.input = input.input;
    if (!input.ok())
        return outcome;
    outcome.run = calc::CalculationRun(input.input);
    if (!outcome.run.ok())
        outcome.message = calc::RefusalMessage(*outcome.run.refusal);
    return outcome;
}

}  // namespace batch
