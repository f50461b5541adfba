#include "study/compute_case.h"

#include "datafile/apply_case.h"
#include "datafile/case_run_input.h"

#include "calc/messages.h"

namespace study {
namespace {

// report: the seven lines and the list entry too, or the figures alone.
Outcome Run(const datafile::CaseRunInput& input, bool report = true)
{
    Outcome outcome;
    if (!input.ok()) {
        outcome.message = *input.mixerRefusal;
        return outcome;
    }
    outcome.run = report ? calc::CalculationRun(input.input) : calc::ComputeRun(input.input);
    if (!outcome.run.ok())
        outcome.message = calc::RefusalMessage(*outcome.run.refusal);
    return outcome;
}

}  // namespace

datafile::CaseModel LoadedCase(const datafile::CaseFile& file)
{
    datafile::CaseModel fields;
    datafile::ApplyCase(file, fields);
    return fields;
}

Outcome ComputeFields(const datafile::CaseModel& fields, bool report)
{
    return Run(datafile::RunInputOf(fields), report);
}

Outcome ComputeWith(datafile::CaseModel fields, const Overrides& overrides, bool report)
{
    for (const Override& override : overrides) {
        if (std::optional<QString> refusal = ApplyOverride(fields, override)) {
            Outcome outcome;
            outcome.message = std::move(refusal);
            return outcome;
        }
    }
    return ComputeFields(fields, report);
}

Outcome ComputeCase(const datafile::CaseFile& file, const Overrides& overrides)
{
    if (overrides.empty())
        return Run(datafile::RunInputOf(file));
    return ComputeWith(LoadedCase(file), overrides);
}

}  // namespace study
