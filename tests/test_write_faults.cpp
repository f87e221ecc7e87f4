// Faults while a segment command writes the annotation file: a read-only file, a read-only
// tutorial folder, a full disk and a crash between writing and renaming. Each time the old file
// stays as it was and the rows shown are those the file holds; a fault the program lives
// through is reported to the learner.
#include "tutorial_fixture.h"

#include <QDirIterator>

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <memory>
#include <optional>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include "app/click_label.h"
#include "real_input.h"

namespace {

// Armed, the process dies at the rename that would put a written file in place: a crash after
// the new text is on disk and before it replaces the old file.
bool crashAtRename = false;
// Armed, that rename fails as on a failing disk, and the old file stays.
bool failAtRename = false;

}  // namespace

extern "C" int rename(const char* from, const char* to)
{
    if (crashAtRename) raise(SIGKILL);
    if (failAtRename) {
        errno = EIO;
        return -1;
    }
    using Rename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    return next(from, to);
}

namespace {

enum class Fault { ReadOnlyFile, ReadOnlyFolder, FullDisk };
enum class Command { Insert, DeleteSelected, DeleteAll };

void PrintTo(Fault fault, std::ostream* out)
{
    const char* const names[] = {"read-only file", "read-only folder", "full disk"};
    *out << names[int(fault)];
}

void PrintTo(Command command, std::ostream* out)
{
    const char* const names[] = {"insert", "delete selected", "delete all"};
    *out << names[int(command)];
}

const QByteArray kRecords = recordsAt({"10", "20", "30"});

const char* native(const QString& path)
{
    static QByteArray bytes;
    bytes = QFile::encodeName(path);
    return bytes.constData();
}

// Permissions do not bind root, so as root a fault is tried as the user nobody; anyone else
// tries it as themselves.
class AsUnprivileged {
public:
    explicit AsUnprivileged(const QStringList& paths) : switched_(geteuid() == 0)
    {
        if (!switched_) return;
        for (const QString& path : paths) EXPECT_EQ(chown(native(path), 65534, 65534), 0);
        EXPECT_EQ(setresgid(65534, 65534, 0), 0);
        EXPECT_EQ(setresuid(65534, 65534, 0), 0);
    }
    ~AsUnprivileged()
    {
        if (!switched_) return;
        EXPECT_EQ(setresuid(0, 0, 0), 0);
        EXPECT_EQ(setresgid(0, 0, 0), 0);
    }

private:
    bool switched_;
};

class WriteFaultTest : public TutorialTest {
protected:
    QString mv() const { return home.path() + "/MV"; }
    QString annotation() const { return mv() + "/lesson.txt"; }

    void TearDown() override
    {
        form.reset();
        if (mounted) umount2(QFile::encodeName(mv()), MNT_DETACH);
    }

    // MV/ on a file system of a few pages; false where this machine does not let the test
    // mount one.
    bool mountSmallFileSystem()
    {
        mounted = mount("tmpfs", native(mv()), "tmpfs", 0, "size=64k") == 0;
        return mounted;
    }
    // Fills it up, after the tutorial is in it.
    void fillFileSystem()
    {
        std::FILE* filler = std::fopen(native(mv() + "/filler"), "wb");
        ASSERT_NE(filler, nullptr);
        const QByteArray page(4096, 'f');
        while (std::fwrite(page.constData(), 1, page.size(), filler) == size_t(page.size())) {}
        std::fclose(filler);
    }

    void run(Command command)
    {
        Form1& w = *form;
        dialogs.answers = {true};
        switch (command) {
        case Command::Insert:
            player.position = 15;
            w.addpart_Click();
            break;
        case Command::DeleteSelected:
            w.leftlist_Click(1);
            w.delpart_Click();
            break;
        case Command::DeleteAll: w.alldelpart_Click(); break;
        }
    }

    // The rows a fresh start shows for the file as it is on disk.
    QStringList rowsOnDisk()
    {
        FakePlayer fresh;
        fresh.length = 40;
        ScriptedDialogs quiet;
        Form1 again(fresh, quiet, shell, programDir());
        again.startUp(mv() + "/lesson.wmv", 1920 * 15);
        return rows(again);
    }
    static QStringList rows(const Form1& w)
    {
        QStringList shown;
        for (const ClickLabel* row : w.leftlist)
            if (!row->text().trimmed().isEmpty()) shown << row->text();
        return shown;
    }

    bool mounted = false;
};

class WriteFault : public WriteFaultTest,
                   public ::testing::WithParamInterface<std::tuple<Fault, Command>> {};

TEST_P(WriteFault, LeavesTheOldFileAndShowsWhatItHolds)
{
    const auto [fault, command] = GetParam();
    if (fault == Fault::FullDisk && !mountSmallFileSystem())
        GTEST_SKIP() << "no size-limited file system can be mounted here";
    Form1& w = startTutorial(kRecords, false, 3, 40);
    ASSERT_EQ(w.allcline, 2);
    ASSERT_EQ(readFile("MV/lesson.txt"), kRecords);
    if (fault == Fault::FullDisk) fillFileSystem();

    {
        ASSERT_EQ(chmod(native(home.path()), 0755), 0);
        ASSERT_EQ(chmod(native(mv()), fault == Fault::ReadOnlyFolder ? 0555 : 0755), 0);
        ASSERT_EQ(chmod(native(annotation()), fault == Fault::ReadOnlyFile ? 0444 : 0644), 0);
        std::optional<AsUnprivileged> user;
        if (fault != Fault::FullDisk) user.emplace(QStringList{mv(), annotation()});
        run(command);
    }
    chmod(native(mv()), 0755);

    EXPECT_EQ(readFile("MV/lesson.txt"), kRecords);
    ASSERT_EQ(dialogs.shown.size(), 2);  // the question, then why nothing was saved
    EXPECT_TRUE(dialogs.shown[1].startsWith(
        "系统提示 ...|系统提示：段落文件保存失败，文件保持原样：" + annotation()))
        << dialogs.shown[1].toStdString();
    const QString why = dialogs.shown[1].section('\n', 1);
    EXPECT_FALSE(why.isEmpty());
    if (fault == Fault::FullDisk) {
        EXPECT_EQ(why, "磁盘已满");
    }
    EXPECT_EQ(w.allcline, 2);
    EXPECT_EQ(rows(w), rowsOnDisk());
    EXPECT_EQ(rows(w).size(), 3);
    QStringList left = QDir(mv()).entryList(QDir::Files);
    left.removeAll("filler");
    EXPECT_EQ(left, QStringList({"lesson.txt", "lesson.wmv"}));
}

INSTANTIATE_TEST_SUITE_P(
    Matrix, WriteFault,
    ::testing::Combine(
        ::testing::Values(Fault::ReadOnlyFile, Fault::ReadOnlyFolder, Fault::FullDisk),
        ::testing::Values(Command::Insert, Command::DeleteSelected, Command::DeleteAll)));

class CrashBeforeRename : public WriteFaultTest, public ::testing::WithParamInterface<Command> {};

TEST_P(CrashBeforeRename, LeavesTheOldFileAndTheNextStartShowsIt)
{
    Form1& w = startTutorial(kRecords, false, 3, 40);
    ASSERT_EQ(w.allcline, 2);
    EXPECT_EXIT(
        {
            crashAtRename = true;
            run(GetParam());
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(readFile("MV/lesson.txt"), kRecords);
    EXPECT_EQ(rowsOnDisk(), rows(w));
    // The written text is left under a temporary name, which no reader takes for the file.
    QStringList left = QDir(mv()).entryList(QDir::Files);
    left.removeAll("lesson.wmv");
    left.removeAll("lesson.txt");
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].startsWith("lesson.txt."));

    // Running again, the same command succeeds.
    dialogs.shown.clear();
    run(GetParam());
    EXPECT_NE(readFile("MV/lesson.txt"), kRecords);
    EXPECT_EQ(rowsOnDisk().size(),
              GetParam() == Command::Insert               ? 4
                  : GetParam() == Command::DeleteSelected ? 2
                                                          : 0);
}

INSTANTIATE_TEST_SUITE_P(Matrix, CrashBeforeRename,
                         ::testing::Values(Command::Insert, Command::DeleteSelected,
                                           Command::DeleteAll));

// Undo and redo write like every command: a change that could not be written is none to take
// back, and an undo that could not be written leaves the file, and what can be undone, as they
// were.
TEST_F(WriteFaultTest, AFailedWriteIsNeverUndoneAndAFailedUndoKeepsItsPlace)
{
    Form1& w = startTutorial(kRecords, false, 3, 40);
    ASSERT_TRUE(real_input::showActive(w));
    const auto undo = [&] { real_input::key(&w, Qt::Key_Z, Qt::ControlModifier); };
    w.moveRecord(1, 22);
    const QByteArray moved = readFile("MV/lesson.txt");
    ASSERT_NE(moved, kRecords);

    failAtRename = true;
    dialogs.answers = {true};
    w.alldelpart_Click();
    failAtRename = false;
    ASSERT_EQ(readFile("MV/lesson.txt"), moved);
    undo();
    EXPECT_EQ(readFile("MV/lesson.txt"), kRecords) << "the move is undone, not the failed delete";

    real_input::key(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(readFile("MV/lesson.txt"), moved);
    dialogs.shown.clear();
    failAtRename = true;
    undo();
    failAtRename = false;
    EXPECT_EQ(readFile("MV/lesson.txt"), moved);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].startsWith(
        "系统提示 ...|系统提示：段落文件保存失败，文件保持原样：" + annotation()))
        << dialogs.shown[0].toStdString();
    EXPECT_EQ(rows(w), rowsOnDisk());
    undo();
    EXPECT_EQ(readFile("MV/lesson.txt"), kRecords);
}

}  // namespace
