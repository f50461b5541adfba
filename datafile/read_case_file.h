#pragma once
// Reading the data file at a path: what the calculator's open command and the
// batch tool both do before they use a case.

#include "datafile/read_case.h"

#include <QString>

namespace datafile {

struct FileReadResult {
    bool missing = false;  // the path is empty or names nothing
    ReadResult read;       // the case, or why it cannot be read (when not missing)
    bool ok() const { return !missing && read.ok(); }
};

// Folders, named pipes and devices are refused without opening them: opening
// a pipe waits for a writer that may never come.
FileReadResult ReadCaseFile(const QString& path);

}  // namespace datafile
