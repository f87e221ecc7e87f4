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
    // For a lock held by another whose holder turned out not to be this folder's program (a
    // copy of the folder with its lock, or a crashed instance's id reused by a program of
    // another folder): takes the lock over, unless it has meanwhile changed hands, which
    // leaves it held by the new holder.
    State takeOver();

private:
    bool namesAProcess();

    QString path_;
    QLockFile lock_;
    qint64 holder_ = 0;  // the process the lock named when last looked at
};

// What the message panel says when the program runs without the lock.
QString instanceLockUnavailableMessage(const QString& path);
