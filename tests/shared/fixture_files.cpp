#include "shared/fixture_files.h"

#include <QFile>

#include <stdexcept>

QString FixturePath(const QString& name) { return QStringLiteral(QUELMAR_FIXTURES "/") + name; }

QByteArray ReadFixture(const QString& name) { return ReadBytes(FixturePath(name)); }

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a test file");
}
