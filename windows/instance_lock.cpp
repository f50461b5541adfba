#include "windows/instance_lock.h"

#include "datafile/escape_controls.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <sys/stat.h>

namespace windows {

namespace {

// Something other than a regular file at the lock's path. QLockFile never
// replaces what stands there: it takes a folder or a dangling symbolic link
// for a lock it cannot read, which would keep every start out, and it reads
// a named pipe, which waits for a writer for ever. None of them is ours to
// remove, least of all in a shared temporary folder.
bool OccupiedByAnotherKind(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

}  // namespace

QString InstanceLock::defaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/quelmar.lock");
}

InstanceLock::InstanceLock(const QString& path)
    : path_(path),
      lock_(std::make_unique<QLockFile>(path))
{
    // Never stale by age: only a holder that no longer runs gives the lock up.
    lock_->setStaleLockTime(0);
}

bool InstanceLock::acquire()
{
    if (OccupiedByAnotherKind(path_)) {
        const QString line =
            QStringLiteral("quelmar: %1 は普通のファイルではないため、二重起動の確認をせずに起動します。\n")
                .arg(datafile::EscapeControls(QDir::toNativeSeparators(path_)));
        std::fputs(line.toLocal8Bit().constData(), stderr);
        return true;
    }
    if (lock_->tryLock(0))
        return true;
    switch (lock_->error()) {
    case QLockFile::NoError: return true;
    case QLockFile::LockFailedError: return takeOverUnreadableLock();
    case QLockFile::PermissionError:
    case QLockFile::UnknownError:
        // No lock can be made here (a read-only or full folder); starting
        // without the guard is better than never starting at all.
        return true;
    }
    return true;
}

bool InstanceLock::takeOverUnreadableLock()
{
    // QLockFile judges a lock by the process id written in it. A holder that
    // died between creating the file and writing its id (killed, or the
    // power lost) leaves a file without one, which, with no stale time,
    // would keep every later start out for good. Such a file is stale once
    // nobody holds it: removeStaleLockFile first takes the file's own system
    // lock, which a living holder keeps from the moment it created the file.
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock_->getLockInfo(&pid, &host, &application))
        return false;
    // An instance that is starting writes its id right after creating the file.
    QThread::msleep(100);
    if (lock_->getLockInfo(&pid, &host, &application))
        return false;
    return lock_->removeStaleLockFile() && lock_->tryLock(0);
}

}  // namespace windows
