// The single-instance lock: only a running process's lock means another instance runs.
#include "app/instance_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/mount.h>

namespace {

using State = InstanceLock::State;

// Opening with WriteOnly truncates, so a second call replaces the earlier holder's text. A failed
// ASSERT returns from this helper alone, and the calling test goes on. The file closes on return,
// so the bytes are written out before a lock reads them.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(InstanceLock, OnlyALockOfARunningProcessKeepsTheProgramOut)
{
    // QCoreApplication keeps references to argc and argv, so both must outlive app.
    int argc = 1;
    char name[] = "movrepet";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const struct {
        const char* name;
        QByteArray content;  // of the lock file found; nullptr: none
        State state;
    } cases[] = {
        {"none", QByteArray(), State::Taken},
        {"empty, as a power cut leaves it", "", State::Taken},
        {"garbage", "\x01\xFF garbage\n\n", State::Taken},
        {"a word", "locked", State::Taken},
        {"of a process that has ended",
         "999999999\nmovrepet\n" + QSysInfo::machineHostName().toUtf8() + "\n", State::Taken},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("movrepet.lock");
        // QByteArray() is null and leaves the folder without a file, while "" is empty but not
        // null and makes a file of zero bytes.
        if (!c.content.isNull()) write(path, c.content);
        InstanceLock lock(path);
        EXPECT_EQ(lock.acquire(), c.state);
        // Now it is this running process's, and keeps the next instance out.
        InstanceLock next(path);
        EXPECT_EQ(next.acquire(), State::HeldByAnother);
    }
}

// A lock that names a running program which turned out not to be this folder's is taken over,
// unless it changed hands meanwhile: then the new holder is asked first.
TEST(InstanceLock, ALockOfSomeoneElsesProgramIsTakenOverUnlessItChangedHands)
{
    int argc = 1;
    char name[] = "movrepet";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QProcess first;
    QProcess second;
    for (QProcess* other : {&first, &second}) {
        other->start("sleep", {"30"});
        ASSERT_TRUE(other->waitForStarted());
    }
    // Builds the lock text line by line: process id, program name, host name. The processes really
    // run sleep, so id and name agree.
    const auto heldBy = [](const QProcess& other) {
        return QByteArray::number(other.processId()) + "\nsleep\n"
            + QSysInfo::machineHostName().toUtf8() + "\n";
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("movrepet.lock");
    write(path, heldBy(first));
    InstanceLock lock(path);
    ASSERT_EQ(lock.acquire(), State::HeldByAnother);
    write(path, heldBy(second));
    // acquire() met the first process, but the file now names the second, so this call refuses.
    // The next call finds the holder unchanged since that refusal and takes the lock.
    EXPECT_EQ(lock.takeOver(), State::HeldByAnother);
    EXPECT_EQ(lock.takeOver(), State::Taken);
    EXPECT_EQ(InstanceLock(path).acquire(), State::HeldByAnother);
    for (QProcess* other : {&first, &second}) {
        other->kill();
        other->waitForFinished();
    }
}

TEST(InstanceLock, WhereNoLockCanBeMadeTheProgramRunsWithoutOne)
{
    QTemporaryDir dir;
    // A plain file standing where a folder is needed; the other path fails because its folder is
    // missing.
    write(dir.filePath("file"), "x");
    for (const QString& path :
         {dir.filePath("gone/movrepet.lock"), dir.filePath("file/movrepet.lock")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(InstanceLock(path).acquire(), State::Unavailable);
    }
}

TEST(InstanceLock, OnAFullDiskTheProgramRunsWithoutOne)
{
    QTemporaryDir dir;
    const QString small = dir.filePath("small");
    QDir().mkpath(small);
    // A file system of its own can be filled to the last byte without touching the real disk.
    if (mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=4k") != 0)
        GTEST_SKIP() << "this machine does not let the test mount a small file system";
    QFile filler(small + "/filler");
    if (filler.open(QIODevice::WriteOnly))
        while (filler.write(QByteArray(512, 'f')) == 512) {}
    filler.close();
    EXPECT_EQ(InstanceLock(small + "/movrepet.lock").acquire(), State::Unavailable);
    // A lock file that was created but could not be filled must not stay behind.
    EXPECT_FALSE(QFile::exists(small + "/movrepet.lock"));
    // Unmounted before dir goes out of scope, so that QTemporaryDir can remove the folder.
    // MNT_DETACH works even while the mount is busy.
    umount2(QFile::encodeName(small).constData(), MNT_DETACH);
}

}  // namespace
