#pragma once
// Plausibility checks of a computed case. They never refuse it: each only
// says what it saw and why that matters for trusting the figures.

#include "checks/finding.h"

#include "datafile/case_file.h"

#include "calc/calculation_run.h"

namespace checks {

// file: the case as read; input: what 計算 read from it (the mixer's
// diameter and length in the mixer routes); figures: what the run computed.
// The findings come in the order of FindingKind.
Findings CheckCase(const datafile::CaseFile& file, const calc::RunInput& input, const calc::RunFigures& figures);

}  // namespace checks
