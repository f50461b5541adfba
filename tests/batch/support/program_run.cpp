#include "program_run.h"

#include <QProcess>

ProgramOutcome RunProgram(const QString& program, const QStringList& arguments, const QString& dir, int timeoutMs)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(program, arguments);
    ProgramOutcome outcome;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.exitCode = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    return outcome;
}
