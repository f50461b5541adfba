// quelmar-calc: computes quelmar data files from the command line, with the
// calculator's own reading and calculation and without any window.

#include "batch/application.h"
#include "batch/case_findings.h"
#include "batch/case_outcome.h"
#include "batch/case_report_file.h"
#include "batch/command_line.h"
#include "batch/csv_output.h"
#include "batch/help_text.h"
#include "batch/study_options.h"
#include "batch/study_run.h"
#include "batch/text_output.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int AllComputed = 0;
constexpr int SomeNotComputed = 1;
constexpr int WrongUsage = 2;

void Write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

}  // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const batch::CommandLine line = batch::ParseCommandLine(arguments);
    const auto application = batch::MakeApplication(argc, argv, !line.plot.isEmpty());
    switch (line.action) {
    case batch::CommandLine::Action::Help:
        Write(stdout, batch::HelpText());
        return AllComputed;
    case batch::CommandLine::Action::Version:
        Write(stdout, batch::VersionText());
        return AllComputed;
    case batch::CommandLine::Action::WrongUsage:
        Write(stderr, batch::WrongUsageText(line.problem));
        return WrongUsage;
    case batch::CommandLine::Action::Compute:
        break;
    }
    QString problem;
    const std::optional<batch::StudyOptions> study = batch::ParseStudyOptions(line, problem);
    if (!study) {
        Write(stderr, batch::WrongUsageText(problem));
        return WrongUsage;
    }
    if (study->any()) {
        const batch::StudyStatus done = batch::RunStudy(line, *study, [](const QString& text) { Write(stdout, text); });
        if (!done.problem.isEmpty())
            Write(stderr, QStringLiteral("quelmar-calc: ") + done.problem + QLatin1Char('\n'));
        const int status = done.allComputed ? AllComputed : SomeNotComputed;
        return std::fflush(stdout) == 0 ? status : SomeNotComputed;
    }

    if (line.csv)
        Write(stdout, batch::CsvHeader(line.check));
    int status = AllComputed;
    QList<report::ReportCase> reportCases;
    for (qsizetype i = 0; i < line.files.size(); ++i) {
        const QString& path = line.files[i];
        const batch::CaseOutcome outcome = batch::ComputeCaseFile(path);
        if (!outcome.ok())
            status = SomeNotComputed;
        const std::optional<checks::Findings> findings =
            line.check ? std::optional(batch::FindingsOf(outcome)) : std::nullopt;
        if (line.csv) {
            Write(stdout, batch::CsvRow(path, outcome, findings));
        } else {
            Write(stdout, (i > 0 ? QStringLiteral("\n") : QString()) + batch::TextBlock(path, outcome));
            if (findings && outcome.ok())
                Write(stdout, batch::FindingsBlock(*findings));
        }
        if (!line.reportPath.isEmpty())
            reportCases << batch::ReportCaseOf(path, outcome);
    }
    if (!line.reportPath.isEmpty()) {
        const report::ReportStamp stamp{batch::VersionText().trimmed(), batch::ReportDate()};
        if (!batch::WriteReportFile(line.reportPath, report::CaseReportHtml(reportCases, stamp))) {
            Write(stderr, QStringLiteral("quelmar-calc: レポート %1 を書き込めませんでした。\n").arg(line.reportPath));
            status = SomeNotComputed;
        }
    }
    // Figures that never reached their reader are not a success either.
    return std::fflush(stdout) == 0 ? status : SomeNotComputed;
}
