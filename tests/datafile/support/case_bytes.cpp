#include "case_bytes.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <stdexcept>

QStringList FreshCaseLines() { return Cp932Lines(ReadFixture(QStringLiteral("fresh.txt"))).mid(0, 42); }

QByteArray Cp932File(const QStringList& lines, const QByteArray& lineEnd)
{
    QStringEncoder encoder("windows-31j");
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encoder.encode(line) + lineEnd;
    if (encoder.hasError())
        throw std::runtime_error("test text not in code page 932");
    return bytes;
}

QStringList Cp932Lines(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-31j");
    QStringList lines = QString(decoder.decode(bytes)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
