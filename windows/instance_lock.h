#pragma once
// Only one instance runs at a time. The lock names the holder's process, so a
// lock left by a crashed instance is recognised as stale and taken over.

#include <QLockFile>
#include <QString>

#include <memory>

namespace windows {

class InstanceLock {
public:
    // The per-user lock file in the runtime (or temporary) folder.
    static QString defaultPath();
    explicit InstanceLock(const QString& path = defaultPath());
    // False when another running instance holds the lock. A lock file that
    // cannot be read and that nobody holds is taken over; where no lock file
    // can be made at all, the answer is true. So is it when something other
    // than a regular file stands at the path (a folder, a symbolic link, a
    // named pipe): it is left alone, and one line on stderr says that this
    // instance runs without the guard.
    bool acquire();

private:
    bool takeOverUnreadableLock();

    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace windows
