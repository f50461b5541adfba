#include "batch/case_outcome.h"

#include "study/compute_case.h"

#include "datafile/case_run_input.h"
#include "datafile/read_case_file.h"

#include <QDir>

namespace batch {

CaseRead ReadCaseForTool(const QString& path)
{
    const datafile::FileReadResult read = datafile::ReadCaseFile(path);
    // The calculator's open command passes over a name that names nothing;
    // a name given on the command line is meant, so it is reported.
    if (read.missing)
        return {{}, QStringLiteral("データファイル %1 が見つかりません。").arg(QDir::toNativeSeparators(path))};
    if (!read.read.ok())
        return {{}, read.read.error->message};
    return {read.read.file, std::nullopt};
}

CaseOutcome ComputeCaseFile(const QString& path)
{
    const CaseRead read = ReadCaseForTool(path);
    CaseOutcome outcome;
    if (read.message) {
        outcome.message = read.message;
        return outcome;
    }
    static_cast<study::Outcome&>(outcome) = study::ComputeCase(read.file);
    outcome.read = true;
    outcome.file = read.file;
    outcome.input = datafile::RunInputOf(read.file).input;
    return outcome;
}

}  // namespace batch
