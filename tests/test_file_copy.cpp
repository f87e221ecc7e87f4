/*
 * Runs FileCopy on real files in a temporary directory of each test's own and checks the outcome
 * together with what the target folder then holds. start() sets the copy going, and wait() must
 * return before the outcome, the error or the folder is looked at; copied(), finished() and
 * cancel() also serve while it runs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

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
        // The fixed seed gives the same bytes on every run. Whole 32-bit words are filled, so up
        // to three bytes at the end stay zero.
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
        QFile file(source());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        QDir(temp.path()).mkpath("MV");
        return bytes;
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList inTutorialFolder() const
    {
        // Hidden and system entries are listed too, so a partial file left under another name
        // would show up.
        return QDir(temp.path() + "/MV")
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

TEST_F(FileCopyTest, CopiesEveryByteAndCountsThem)
{
    // 5,242,883 bytes is an odd size, so the last block read is a short one.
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
    // Large enough for the cancel to arrive while bytes are still missing, which copied() < size()
    // below depends on.
    writeSource(64 * 1024 * 1024);
    FileCopy copy(source(), target());
    copy.start();
    while (copy.copied() == 0 && !copy.finished()) std::this_thread::yield();
    // The loop before this waits for the first counted bytes, so the cancel meets a copy under
    // way; finished() keeps it from spinning forever if the copy fails early.
    copy.cancel();
    copy.wait();
    EXPECT_EQ(copy.outcome(), FileCopy::Outcome::Cancelled);
    EXPECT_LT(copy.copied(), copy.size());
    EXPECT_TRUE(inTutorialFolder().isEmpty()) << inTutorialFolder().join(' ').toStdString();
}

// A file that appeared under the name while copying stays as it was.
TEST_F(FileCopyTest, NeverReplacesAFileThatIsThere)
{
    // Also creates the MV folder, so it must come before the target is opened.
    writeSource(1024);
    QFile there(target());
    ASSERT_TRUE(there.open(QIODevice::WriteOnly));
    there.write("the learner's own");
    there.close();
    FileCopy copy(source(), target());
    copy.start();
    copy.wait();
    EXPECT_EQ(copy.outcome(), FileCopy::Outcome::Failed);
    EXPECT_FALSE(copy.error().isEmpty());
    EXPECT_EQ(read(target()), "the learner's own");
    EXPECT_EQ(inTutorialFolder(), QStringList{"clip.mp4"});
}

TEST_F(FileCopyTest, AMissingSourceFailsAndSaysWhy)
{
    QDir(temp.path()).mkpath("MV");
    FileCopy copy(source(), target());
    copy.start();
    copy.wait();
    EXPECT_EQ(copy.outcome(), FileCopy::Outcome::Failed);
    EXPECT_FALSE(copy.error().isEmpty());
    EXPECT_TRUE(inTutorialFolder().isEmpty());
}

}  // namespace
