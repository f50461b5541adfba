#pragma once
// Every text with which the data file layer explains a failed load or save.
// The reader and the writer return what went wrong and where; these build
// the words only where they are shown. The windows show them as they stand;
// the batch tool prints the same words.

#include "datafile/case_error.h"
#include "datafile/save_case.h"

#include <QString>

namespace datafile {

// The message for a load that stops: the line's number and name, and for a
// bad value the text that was found or by how much it is too long. Line 0
// and the file-wide kinds name the path instead.
QString CaseErrorMessage(const CaseError& error);

// The message for a save that failed; empty when the case was saved.
QString SaveErrorMessage(const SaveResult& result);

}  // namespace datafile
