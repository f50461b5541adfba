// The single-instance lock after the ways a run can end badly: a lock file
// left empty or damaged by an instance that died while writing it, a lock
// whose process id another program now has, and a runtime folder where no
// lock can be made. Each next start must open its window; a lock that a
// running instance holds must still keep a second start out.

#include "support/instances.h"

#include <QFile>
#include <QSysInfo>
#include <QTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteLock(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The instance has opened: it runs on after a second.
bool Opens(QProcess& process) { return process.waitForStarted() && !process.waitForFinished(1000); }

}  // namespace

class InstanceLockCrash : public QObject {
    Q_OBJECT
private slots:
    void leftoverLockDoesNotKeepTheProgramOut_data()
    {
        QTest::addColumn<QByteArray>("lock");
        QTest::addColumn<bool>("reusedId");
        QTest::newRow("empty, as after a death between creating and writing") << QByteArray() << false;
        QTest::newRow("damaged") << QByteArray("\xff\xfe garbage\n") << false;
        QTest::newRow("its id now taken by another program") << QByteArray() << true;
    }
    void leftoverLockDoesNotKeepTheProgramOut()
    {
        QFETCH(QByteArray, lock);
        QFETCH(bool, reusedId);
        Instances instances;
        QVERIFY(instances.valid());
        QProcess other;
        if (reusedId) {
            other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
            QVERIFY(other.waitForStarted());
            lock = QByteArray::number(other.processId()) + "\nquelmar\n" + QSysInfo::machineHostName().toUtf8() + '\n'
                   + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
        }
        QVERIFY(WriteLock(instances.lockPath(), lock));

        QProcess& next = instances.start();
        QVERIFY(Opens(next));
        QTRY_COMPARE_WITH_TIMEOUT(instances.lockHolder(), next.processId(), 10000);
        // It holds the lock as any instance does: a further start ends.
        QProcess& another = instances.start();
        QVERIFY(another.waitForFinished(10000));
        QCOMPARE(another.exitCode(), 0);
        QCOMPARE(next.state(), QProcess::Running);
        if (reusedId) {
            other.kill();
            other.waitForFinished();
        }
    }

    // An unreadable lock is taken over only when nobody holds it.
    void heldLockThatReadsEmptyStillKeepsASecondStartOut()
    {
        Instances instances;
        QVERIFY(instances.valid());
        QProcess& first = instances.start();
        QVERIFY(first.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(instances.lockHolder(), first.processId(), 10000);
        QVERIFY(WriteLock(instances.lockPath(), QByteArray()));

        QProcess& second = instances.start();
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
    }

    // Something other than a file at the lock's path once kept every start
    // out (a folder, a dangling link) or made it wait for ever (a named
    // pipe). The program opens without the guard, says so in one line on
    // stderr, and leaves what it found alone.
    void otherKindAtTheLockPathDoesNotKeepTheProgramOut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a dangling symbolic link") << QStringLiteral("link");
        QTest::newRow("a named pipe") << QStringLiteral("pipe");
    }
    void otherKindAtTheLockPathDoesNotKeepTheProgramOut()
    {
        QFETCH(QString, kind);
        Instances instances;
        QVERIFY(instances.valid());
        const QByteArray path = QFile::encodeName(instances.lockPath());
        if (kind == u"folder")
            QCOMPARE(::mkdir(path.constData(), 0700), 0);
        else if (kind == u"link")
            QCOMPARE(::symlink("/nonexistent/quelmar.lock", path.constData()), 0);
        else
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        struct stat before {};
        QCOMPARE(::lstat(path.constData(), &before), 0);

        QProcess& program = instances.start(QProcess::SeparateChannels);
        QVERIFY(Opens(program));
        QList<QByteArray> ours;
        for (const QByteArray& line : program.readAllStandardError().split('\n'))
            if (line.startsWith("quelmar:"))
                ours << line;
        QCOMPARE(ours.size(), 1);
        QVERIFY2(ours.first().contains(path), ours.first().constData());
        struct stat after {};
        QCOMPARE(::lstat(path.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
    }

    // A read-only runtime folder can hold no lock; the program opens anyway.
    void folderThatCannotHoldALock()
    {
        QTemporaryDir base;
        const QString runtime = base.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkdir(runtime));
        if (::mount("tmpfs", QFile::encodeName(runtime).constData(), "tmpfs", MS_RDONLY, "mode=0700,size=64k") != 0)
            QSKIP("a tmpfs cannot be mounted here (needs root with CAP_SYS_ADMIN)");
        const auto unmount = qScopeGuard([&] { ::umount(QFile::encodeName(runtime).constData()); });
        {
            Instances instances(runtime);
            QProcess& program = instances.start();
            QVERIFY(Opens(program));
        }
    }
};

QTEST_GUILESS_MAIN(InstanceLockCrash)
#include "tst_instance_lock_crash.moc"
