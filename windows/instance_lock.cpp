#include "windows/instance_lock.h"

#include <QDir>
#include <QStandardPaths>

QString InstanceLock::defaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/quelmar.lock");
}

InstanceLock::InstanceLock(const QString& path) : lock_(std::make_unique<QLockFile>(path))
{
    // Never stale by age: only a holder that no longer runs gives the lock up.
    lock_->setStaleLockTime(0);
}

bool InstanceLock::acquire() { return lock_->tryLock(0); }
