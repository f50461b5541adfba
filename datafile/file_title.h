#pragma once
// The name part of a path: what the file's first line, the main window's
// caption and the exit question show.

#include <QString>

namespace datafile {

// The text after the last "/" of path; the empty text when there is none or
// it is the path's last character. Only "/" separates folders on Linux: ":"
// and "\" are ordinary characters of a file name there.
QString FileTitle(const QString& path);

}  // namespace datafile
