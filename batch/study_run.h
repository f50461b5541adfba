#pragma once
// quelmar-calc with study options: each file read once, then computed with
// the overrides, swept, or searched for the pump's operating point, and the
// picture drawn.

#include "batch/command_line.h"
#include "batch/study_options.h"

#include <QString>

#include <functional>

namespace batch {

struct StudyStatus {
    bool allComputed = true;  // no file, point or operating point refused
    QString problem;          // a picture that could not be written (stderr)
};

// out receives the standard output piece by piece.
StudyStatus RunStudy(const CommandLine& line, const StudyOptions& options, const std::function<void(const QString&)>& out);

// The V sweep drawn under a pump curve that comes without --sweep.
inline constexpr int PumpPlotPoints = 201;
study::Sweep FlowSweepOver(const study::PumpCurve& pump, double from);

}  // namespace batch
