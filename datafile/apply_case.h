#pragma once
// Putting a checked case into the windows, one assignment after the other;
// each assignment runs the handlers of its control, so the order decides
// what the windows finally show.

#include "datafile/case_fields.h"
#include "datafile/case_file.h"

namespace datafile {

// file must have passed ReadCase: every value that could stop the apply
// (nominal size, N, the counts, the option values) has been checked there.
void ApplyCase(const CaseFile& file, CaseFields& fields);

}  // namespace datafile
