#pragma once
// The checked-in fixtures and the bytes of files, for the tests of every layer.

#include <QByteArray>
#include <QString>

// A file or folder in the checked-in fixtures folder: FixturePath("batch/fittings.txt").
QString FixturePath(const QString& name);
QByteArray ReadFixture(const QString& name);

// The whole file, or nothing when it cannot be read.
QByteArray ReadBytes(const QString& path);
// Replaces the file by bytes; throws, which fails the test, when that is not possible.
void WriteBytes(const QString& path, const QByteArray& bytes);
