#pragma once
// Reading the data file at a path: what the calculator's open command and the
// batch tool both do before they use a case.

#include "datafile/read_case.h"

#include <QByteArrayView>
#include <QString>

namespace datafile {

struct FileReadResult {
    bool missing = false;  // the path is empty or names nothing
    ReadResult read;       // the case, or why it cannot be read (when not missing)
    bool ok() const { return !missing && read.ok(); }
};

// The file is opened without waiting (a named pipe would wait for a writer
// that may never come), then the open file is checked: folders, named pipes
// and devices are refused, so nothing can be swapped in between a check and
// the open. A regular file is read to its end or to line 42, whatever size
// the system reports for it. One open, one status call and, for a file of
// the usual size, one read.
FileReadResult ReadCaseFile(const QString& path);
// The same for the path's own bytes, as the system takes them, which need not
// be UTF-8; messages name the file as shownPath.
FileReadResult ReadCaseFile(QByteArrayView nativePath, const QString& shownPath);

}  // namespace datafile
