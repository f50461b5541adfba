#pragma once
// The name part of a path: what the file's first line, the main window's
// caption and the exit question show.

#include <QString>

namespace datafile {

// The text after the last "\", ":" or "/" of path; the empty text when none
// of them occurs or the last one is the path's last character. "/" counts as
// well because paths on Linux use it; a bare name without any separator
// still gives the empty text.
QString FileTitle(const QString& path);

}  // namespace datafile
