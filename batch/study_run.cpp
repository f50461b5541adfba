#include "batch/study_run.h"

#include "batch/case_outcome.h"
#include "batch/csv_output.h"
#include "batch/operating_point_output.h"
#include "batch/study_chart.h"
#include "batch/sweep_output.h"
#include "batch/text_output.h"

#include "plot/chart_files.h"

#include "study/compute_case.h"
#include "study/operating_point.h"

namespace batch {
namespace {

// One file: what it prints, and whether everything in it was computed.
bool RunFile(const QString& path, const CommandLine& line, const StudyOptions& options,
             const std::function<void(const QString&)>& out, StudyStatus& status)
{
    const CaseRead read = ReadCaseForTool(path);
    if (read.message) {
        CaseOutcome refused;
        refused.message = read.message;
        if (!line.csv)
            out(TextBlock(path, refused));
        else if (options.sweep)
            out(SweepCsvRow(path, {QString(), refused}));
        else if (options.pump)
            out(OperatingPointCsvRow(path, {study::OperatingPoint::Kind::Refused, 0, refused, 0, {}, 0, 0}));
        else
            out(CsvRow(path, refused));
        return false;
    }
    if (!options.sweep && !options.pump) {
        const study::Outcome outcome = study::ComputeCase(read.file, options.overrides);
        out(line.csv ? CsvRow(path, outcome) : TextBlock(path, outcome));
        return outcome.ok();
    }

    bool computed = true;
    const datafile::CaseModel loaded = study::LoadedCase(read.file);
    std::vector<study::SweepPoint> points;
    if (options.sweep) {
        points = study::RunSweep(loaded, *options.sweep, options.overrides);
        for (const study::SweepPoint& point : points)
            computed = computed && point.outcome.ok();
        if (line.csv) {
            for (const study::SweepPoint& point : points)
                out(SweepCsvRow(path, point));
        } else {
            out(SweepTable(path, *options.sweep, points));
        }
    }
    std::optional<study::OperatingPoint> point;
    if (options.pump) {
        point = study::FindOperatingPoint(loaded, options.overrides, *options.pump);
        computed = computed && point->kind == study::OperatingPoint::Kind::Found;
        if (line.csv)
            out(OperatingPointCsvRow(path, *point));
        else
            out((options.sweep ? QStringLiteral("\n") : QString()) + OperatingPointText(options.sweep ? QString() : path, *point));
    }
    if (!options.plot.isEmpty()) {
        study::Sweep sweep;
        if (options.sweep) {
            sweep = *options.sweep;
        } else {
            sweep = FlowSweepOver(*options.pump, point->scanFrom);
            points = study::RunSweep(loaded, sweep, options.overrides);
        }
        const plot::Chart chart = StudyChart(path, sweep, points, options.pump ? &*options.pump : nullptr,
                                             point ? &*point : nullptr);
        QString problem;
        if (!plot::SaveChart(chart, options.plot, options.size, problem)) {
            status.problem = problem;
            computed = false;
        }
    }
    return computed;
}

}  // namespace

study::Sweep FlowSweepOver(const study::PumpCurve& pump, double from)
{
    study::Sweep sweep;
    sweep.target = study::FindOverrideTarget(QStringLiteral("V"));
    for (int i = 0; i < PumpPlotPoints; ++i)
        sweep.values << study::FloatText(from + (pump.maximumFlow() - from) * i / (PumpPlotPoints - 1));
    return sweep;
}

StudyStatus RunStudy(const CommandLine& line, const StudyOptions& options, const std::function<void(const QString&)>& out)
{
    StudyStatus status;
    if (line.csv) {
        if (options.sweep)
            out(SweepCsvHeader(*options.sweep));
        else if (options.pump)
            out(OperatingPointCsvHeader());
        else
            out(CsvHeader());
    }
    for (qsizetype i = 0; i < line.files.size(); ++i) {
        if (!line.csv && i > 0)
            out(QStringLiteral("\n"));
        if (!RunFile(line.files[i], line, options, out, status))
            status.allComputed = false;
    }
    return status;
}

}  // namespace batch
