/*
 * Runs the file copy and the atomic write on real files in a temporary folder. Each copy test
 * starts a FileCopy from the folder's top into its MV folder, waits for it, and only then reads
 * the outcome, the byte counts and the target folder. The listing of that folder matters as much
 * as the outcome, since it shows whether a partial file was left behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "app/atomic_file.h"
#include "playback/file_copy.h"
#include "qstring_printer.h"

namespace {

class FileCopyTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString source() const { return temp.path() + "/clip.mp4"; }
    QString target() const { return temp.path() + "/MV/clip.mp4"; }

    QByteArray writeSource(qsizetype size)
    {
        QByteArray bytes(size, 0);
        // The fixed seed gives the same bytes in every run. Only whole groups of four are filled:
        // for 5 MiB + 3 bytes the last three stay zero.
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
        QFile file(source());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        QDir(temp.path()).mkpath("MV");
        return bytes;
    }
    // Gives an empty array for a file that cannot be opened, so a missing file and an empty one
    // look alike here.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList inTutorialFolder() const
    {
        // Hidden and system entries are included so that a temporary file with a leading dot would
        // be noticed too.
        return QDir(temp.path() + "/MV")
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

TEST_F(FileCopyTest, CopiesEveryByteAndCountsThem)
{
    const QByteArray bytes = writeSource(5 * 1024 * 1024 + 3);
    FileCopy copy(source(), target());
    copy.start();
    copy.wait();
    ASSERT_TRUE(copy.finished());
    EXPECT_EQ(copy.outcome(), FileCopy::Outcome::Copied);
    EXPECT_EQ(copy.size(), bytes.size());
    EXPECT_EQ(copy.copied(), bytes.size());
    EXPECT_EQ(read(target()), bytes);
    EXPECT_EQ(inTutorialFolder(), QStringList{"clip.mp4"});
}

TEST_F(FileCopyTest, ACancelledCopyLeavesNothing)
{
    // Large enough for the copy to be still under way when it is cancelled; a copy that finished
    // first would fail the checks below.
    writeSource(64 * 1024 * 1024);
    FileCopy copy(source(), target());
    copy.start();
    while (copy.copied() == 0 && !copy.finished()) std::this_thread::yield();
    // Reached once some bytes are counted, so the cancel falls in the middle of the copy, or once
    // the copy has ended early.
    copy.cancel();
    copy.wait();
    EXPECT_EQ(copy.outcome(), FileCopy::Outcome::Cancelled);
    EXPECT_LT(copy.copied(), copy.size());
    EXPECT_TRUE(inTutorialFolder().isEmpty()) << inTutorialFolder().join(' ').toStdString();
}

// A file that appeared under the name while copying stays as it was.
TEST_F(FileCopyTest, NeverReplacesAFileThatIsThere)
{
    writeSource(1024);
    QFile there(target());
    ASSERT_TRUE(there.open(QIODevice::WriteOnly));
    there.write("the learner's own");
    there.close();
    FileCopy copy(source(), target());
    copy.start();
    copy.wait();
    EXPECT_EQ(copy.outcome(), FileCopy::Outcome::Failed);
    EXPECT_EQ(copy.error(), "同名的文件已经存在");
    EXPECT_EQ(read(target()), "the learner's own");
    EXPECT_EQ(inTutorialFolder(), QStringList{"clip.mp4"});
}

TEST_F(FileCopyTest, AMissingSourceFailsAndSaysWhy)
{
    // writeSource is not called, so the folder is made here; otherwise the target folder would be
    // missing as well as the source.
    QDir(temp.path()).mkpath("MV");
    FileCopy copy(source(), target());
    copy.start();
    copy.wait();
    EXPECT_EQ(copy.outcome(), FileCopy::Outcome::Failed);
    EXPECT_EQ(copy.error(), "文件或文件夹不存在");
    EXPECT_TRUE(inTutorialFolder().isEmpty());
}

// Why a write failed, in the program's own words; the file that was there stays.
TEST(AtomicWrite, AFailedWriteSaysWhyInTheProgramsLanguage)
{
    QTemporaryDir temp;
    QDir(temp.path()).mkpath("folder");
    // 250 bytes fit the usual limit of 255 for a file name but leave only five for what a
    // temporary name adds.
    const QString kept = temp.filePath(QString(250, u'k'));
    {
        // The enclosing block closes the file, so its content is written out before the failing
        // writes are tried.
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    // The first name has only 90 characters, but each takes three bytes in UTF-8, which makes 270
    // and passes the limit of 255.
    const std::pair<QString, QString> cases[] = {
        {temp.filePath(QString("舞").repeated(90)), "文件名太长"},
        // The name fits; the temporary file beside it would not.
        {kept, "文件名太长"},
        {temp.filePath("gone/system.txt"), "文件或文件夹不存在"},
        {temp.filePath("folder"), "这是一个文件夹"},
    };
    for (const auto& [path, why] : cases) {
        QString error;
        EXPECT_FALSE(writeFileAtomically(path, "new", &error)) << path.toStdString();
        EXPECT_EQ(error, why) << path.toStdString();
    }
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
}

}  // namespace
