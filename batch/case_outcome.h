#pragma once
// One data file computed as the calculator computes it after opening the
// file and pressing 計算, or the message that says why it was not.

#include "study/outcome.h"

#include "datafile/case_file.h"

#include "calc/calculation_run.h"

#include <QString>

#include <optional>

namespace batch {

// The outcome with what the checks and the report need besides the figures.
struct CaseOutcome : study::Outcome {
    bool read = false;        // the file was read: `file` and `input` hold it
    datafile::CaseFile file;  // the case as read
    calc::RunInput input;     // what 計算 read from it
};

// The case of the file at path, or why it cannot be read (the message).
struct CaseRead {
    datafile::CaseFile file;
    std::optional<QString> message;
};
CaseRead ReadCaseForTool(const QString& path);

CaseOutcome ComputeCaseFile(const QString& path);

}  // namespace batch
