#pragma once
// Only one instance runs at a time. The lock names the holder's process, so a
// lock left by a crashed instance is recognised as stale and taken over.

#include <QLockFile>
#include <QString>

#include <memory>

class InstanceLock {
public:
    // The per-user lock file in the runtime (or temporary) folder.
    static QString defaultPath();
    explicit InstanceLock(const QString& path = defaultPath());
    // False when another running instance holds the lock. A lock file that
    // cannot be read and that nobody holds is taken over; where no lock file
    // can be made at all, the answer is true.
    bool acquire();

private:
    bool takeOverUnreadableLock();

    std::unique_ptr<QLockFile> lock_;
};
