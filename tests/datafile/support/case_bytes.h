#pragma once
// Building and taking apart data file bytes for the tests, with Qt's codec
// used directly so that the fixtures do not lean on the code under test.

#include "shared/fixture_files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The 42 case lines of the fresh fixture, for tests to alter one line.
QStringList FreshCaseLines();

// Lines joined in code page 932, each ended by lineEnd.
QByteArray Cp932File(const QStringList& lines, const QByteArray& lineEnd = QByteArrayLiteral("\r\n"));
// The lines of code page 932 bytes split at CR LF; nothing after a final CR LF.
QStringList Cp932Lines(const QByteArray& bytes);
