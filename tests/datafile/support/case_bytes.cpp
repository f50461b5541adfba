#include "case_bytes.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdlib>
#include <grp.h>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NobodyGroup = 65534;

}  // namespace

QString FixturePath(const QString& name) { return QStringLiteral(QUELMAR_FIXTURES "/") + name; }

QByteArray ReadFixture(const QString& name) { return ReadBytes(FixturePath(name)); }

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

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a test file");
}

// The real ids change too, since access(2) checks them; the saved ids stay
// root so that the destructor can switch back. Root's group and
// supplementary groups would still grant access through the group bits, so
// they are dropped as well and restored afterwards.
Unprivileged::Unprivileged()
{
    if (geteuid() != 0)
        return;
    const int count = getgroups(0, nullptr);
    groups_.resize(count > 0 ? count : 0);
    if (count > 0 && getgroups(count, groups_.data()) != count)
        std::abort();
    if (setgroups(0, nullptr) != 0 || setresgid(NobodyGroup, NobodyGroup, 0) != 0 || setresuid(Nobody, Nobody, 0) != 0)
        std::abort();
    switched_ = true;
}

Unprivileged::~Unprivileged()
{
    if (!switched_)
        return;
    if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0 || setgroups(groups_.size(), groups_.data()) != 0)
        std::abort();
}
