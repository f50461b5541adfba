#pragma once
// Every text with which the data file layer explains a failed load or save.
// The windows show them as they stand; the batch tool prints the same words.

#include "datafile/case_error.h"

#include <QString>

namespace datafile {

// The message for a load that stops: the line's number and name, and for a
// bad value the text that was found (detail). Line 0 and the file-wide kinds
// name the path instead (detail).
QString LoadErrorMessage(CaseErrorKind kind, int line, const QString& detail);

// A value (side: empty for a value line, or which side of a diameter row's
// "->") of length characters on line is longer than the limit of its field.
QString TooLongValueMessage(int line, const QString& side, qsizetype length, int limit);

// A field (name, on the given line) holds a character that code page 932
// cannot hold.
QString UnencodableMessage(int line, const QString& name, const QString& character);
// A field holds a line feed, which would split its line of the data file.
QString LineBreakMessage(int line, const QString& name);
// The text before a diameter row's "->" holds a "-" or ">" (character),
// which the row cannot carry there.
QString RowSeparatorMessage(int line, const QString& name, const QString& character);
// The file at path could not be created or replaced; error is the system's
// error number (errno) that says why, 0 when it is not known.
QString CannotCreateMessage(const QString& path, int error);
// The path names a named pipe, a device or a socket, not a file to save to.
QString NotAFileMessage(const QString& path);
// Writing the file at path failed part way (error: errno, or 0); the earlier
// file is unchanged.
QString WriteFailedMessage(const QString& path, int error);

}  // namespace datafile
