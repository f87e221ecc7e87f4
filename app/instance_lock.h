#pragma once

#include <QLockFile>
#include <QString>

// The lock that keeps a second instance from running. Only a lock that a running process holds
// means another instance runs: a lock file a power cut left empty, or one holding garbage, is
// removed and taken. Where no lock can be made at all (full disk, read-only folder) the program
// runs without one.
class InstanceLock {
public:
    enum class State { Taken, HeldByAnother, Unavailable };

    explicit InstanceLock(const QString& path);
    State acquire();

private:
    bool namesAProcess() const;

    QString path_;
    QLockFile lock_;
};

// What the message panel says when the program runs without the lock.
QString instanceLockUnavailableMessage(const QString& path);
