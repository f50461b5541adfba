#pragma once
// One data file computed as the calculator computes it after opening the
// file and pressing 計算, or the message that says why it was not.

#include "datafile/case_file.h"

#include "calc/calculation_run.h"

#include <QString>

#include <optional>

namespace batch {

struct CaseOutcome {
    // Why the file was not computed, in Japanese with CR LF line breaks: it
    // cannot be read, a line is bad, or the mixer window or the run refuses.
    std::optional<QString> message;
    bool read = false;        // the file was read: `file` and `input` hold it
    datafile::CaseFile file;  // the case as read
    calc::RunInput input;     // what 計算 read from it
    calc::RunResult run;      // the report and its figures when computed
    bool ok() const { return !message.has_value(); }
};

CaseOutcome ComputeCaseFile(const QString& path);

}  // namespace batch
