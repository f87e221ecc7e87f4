#include "app/instance_lock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

namespace {

// A starting instance creates its lock file first and writes its process id into it a moment
// later; a file that still names no process after this long was left broken.
constexpr unsigned long kWritingTimeMs = 200;

}  // namespace

InstanceLock::InstanceLock(const QString& path) : path_(path), lock_(path)
{
    // A lock whose process is gone is taken over at once, however young it is.
    lock_.setStaleLockTime(0);
}

// The toolkit takes a lock whose process has ended; one it does not take and that still names
// a process is held by a running instance.
bool InstanceLock::namesAProcess()
{
    QString host;
    QString application;
    holder_ = 0;
    return lock_.getLockInfo(&holder_, &host, &application);
}

InstanceLock::State InstanceLock::acquire()
{
    for (int look = 0; look < 2; ++look) {
        if (look > 0) QThread::msleep(kWritingTimeMs);
        if (lock_.tryLock(0)) return State::Taken;
        if (lock_.error() != QLockFile::LockFailedError) return State::Unavailable;
        if (namesAProcess()) return State::HeldByAnother;
    }
    // A file that could be made but not written (a full disk) is removed again at once.
    if (!QFileInfo::exists(path_)) return State::Unavailable;
    // Empty or garbage: broken, and taken over.
    lock_.removeStaleLockFile();
    if (lock_.tryLock(0)) return State::Taken;
    return lock_.error() == QLockFile::LockFailedError && namesAProcess() ? State::HeldByAnother
                                                                          : State::Unavailable;
}

InstanceLock::State InstanceLock::takeOver()
{
    const qint64 seen = holder_;
    if (lock_.tryLock(0)) return State::Taken;
    if (lock_.error() != QLockFile::LockFailedError) return State::Unavailable;
    if (namesAProcess() && holder_ != seen) return State::HeldByAnother;
    lock_.removeStaleLockFile();
    if (lock_.tryLock(0)) return State::Taken;
    return lock_.error() == QLockFile::LockFailedError && namesAProcess() ? State::HeldByAnother
                                                                          : State::Unavailable;
}

QString instanceLockUnavailableMessage(const QString& path)
{
    return QCoreApplication::translate(
               "InstanceLock",
               "系统提示：无法创建单实例锁文件，本次不检查是否已经打开了另一个播放器：")
        + path;
}
