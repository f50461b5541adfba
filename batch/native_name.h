#pragma once
// File names as the system has them: bytes, usually UTF-8 but not always (a
// data file copied from Windows often has a Shift_JIS name). A name travels
// through the tool as a QString in which each byte that is not part of valid
// UTF-8 is kept as the lone surrogate U+DC00 + byte, so the bytes come back
// exactly for the system call, and the name can still be shown.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace batch {

// Valid UTF-8 decoded, every other byte kept as U+DC80 .. U+DCFF.
QString NameFromBytes(QByteArrayView bytes);
// The bytes NameFromBytes came from.
QByteArray BytesOfName(QStringView name);
// The name for the output: each kept byte as "\x" and two upper-case hex
// digits ("\x83"), control characters in the same form ("\x1B").
QString ShownName(QStringView name);
QString ShownName(const QString& name);  // shared, not copied, when nothing is escaped

}  // namespace batch
