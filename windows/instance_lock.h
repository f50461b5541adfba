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
    // False when another running instance holds the lock.
    bool acquire();

private:
    std::unique_ptr<QLockFile> lock_;
};
