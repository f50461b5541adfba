#pragma once
// Writing the HTML report of quelmar-calc's files.

#include "batch/case_outcome.h"

#include "report/case_report.h"

#include <QString>

namespace batch {

// The report's view of one file's outcome, with its findings.
report::ReportCase ReportCaseOf(const QString& path, const CaseOutcome& outcome);

// Writes the document whole or not at all; false when it cannot be written.
bool WriteReportFile(const QString& path, const QString& html);

// The date the report carries: SOURCE_DATE_EPOCH when it is set (for
// reproducible documents), today otherwise.
QDate ReportDate();

}  // namespace batch
