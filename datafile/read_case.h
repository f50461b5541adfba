#pragma once
// Reading and checking a data file without touching any window: the bytes
// of lines 1 to 42 become a CaseFile, or an error that names the line. The
// rest of the file is never read, so a huge file costs no more than a small
// one. Every value that a load would refuse is refused here, before anything
// is applied, so that a bad file changes nothing.

#include "datafile/case_error.h"
#include "datafile/case_file.h"

#include <QByteArray>
#include <QIODevice>

#include <optional>

namespace datafile {

// A longer line is an error: no data file line comes near it, and it keeps
// a damaged or foreign file from being read into memory whole.
inline constexpr qint64 MaxLineBytes = 1024 * 1024;

struct ReadResult {
    CaseFile file;                   // meaningful only without an error
    std::optional<CaseError> error;
    bool ok() const { return !error.has_value(); }
};

// Reads lines 1 to 42 from an open device, and nothing after them. A line
// ends at LF or CR LF; a lone CR is part of the line.
ReadResult ReadCase(QIODevice& device);
ReadResult ReadCase(const QByteArray& bytes);

}  // namespace datafile
