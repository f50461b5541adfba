#include "batch/case_outcome.h"

#include "datafile/case_run_input.h"
#include "datafile/messages.h"
#include "datafile/read_case.h"

#include "calc/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    // The calculator's open command passes over a name that names nothing;
    // a name given on the command line is meant, so it is reported.
    const QFileInfo info(path);
    if (!info.exists())
        return Refused(QStringLiteral("データファイル %1 が見つかりません。").arg(QDir::toNativeSeparators(path)));
    if (info.isDir())
        return Refused(datafile::LoadErrorMessage(datafile::CaseErrorKind::IsDirectory, 0, path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(datafile::LoadErrorMessage(datafile::CaseErrorKind::CannotOpen, 0, path));

    const datafile::ReadResult read = datafile::ReadCase(file);
    if (!read.ok())
        return Refused(read.error->message);
    const datafile::CaseRunInput input = datafile::RunInputOf(read.file);
    if (!input.ok())
        return Refused(*input.mixerRefusal);

    CaseOutcome outcome;
    outcome.run = calc::CalculationRun(input.input);
    if (!outcome.run.ok())
        outcome.message = calc::RefusalMessage(*outcome.run.refusal);
    return outcome;
}

}  // namespace batch
