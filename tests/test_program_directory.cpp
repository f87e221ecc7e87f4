#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/program_directory.h"

namespace {

// An installation's data folder: the demo tutorial in MV/ and one runnable tool file.
class ProgramDirectoryTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString installed;
    QString userData;
    const QString unwritableBin = "/nonexistent/movrepet/bin";

    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        installed = temp.path() + "/share/movrepet";
        userData = temp.path() + "/home/.local/share/movrepet";
        write(installed + "/MV/热身舞示范.wmv", "video");
        write(installed + "/MV/热身舞示范.txt", "records");
        write(installed + "/trimram.bat", "#!/bin/sh\n");
        QFile::setPermissions(installed + "/trimram.bat",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ProgramDirectoryTest, IsTheProgramsFolderOnlyForAPortableOrBuildCopy)
{
    const struct {
        const char* copy;
        bool holdsMv;
        bool installedBeside;
        bool ownFolder;
    } cases[] = {
        {"build or portable copy", true, false, true},
        // Root may write anywhere, and a prefix such as ~/.local is the user's own.
        {"installed copy in a folder it may write", true, true, false},
        {"a lone program file", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        QTemporaryDir bin;
        if (c.holdsMv) QDir(bin.path()).mkpath("MV");
        QDir(userData).removeRecursively();
        const QString data = c.installedBeside ? installed : temp.path() + "/missing";
        EXPECT_EQ(resolveProgramDirectory(bin.path() + "/", userData, data),
                  c.ownFolder ? bin.path() : userData);
        EXPECT_EQ(QFileInfo::exists(userData), !c.ownFolder);
        // Nothing is written beside the program of a copy that does not own its folder.
        EXPECT_EQ(QDir(bin.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  c.holdsMv ? QStringList{"MV"} : QStringList{});
    }
}

TEST_F(ProgramDirectoryTest, FirstStartElsewhereCopiesTheInstalledTutorialAndTools)
{
    // A folder the user cannot write to (here one that does not exist) falls back.
    EXPECT_EQ(resolveProgramDirectory(unwritableBin, userData + "/", installed), userData);
    EXPECT_EQ(read(userData + "/MV/热身舞示范.wmv"), "video");
    EXPECT_EQ(read(userData + "/MV/热身舞示范.txt"), "records");
    EXPECT_TRUE(QFileInfo(userData + "/trimram.bat").isExecutable());
    // Nothing is left beside the folder.
    EXPECT_EQ(QDir(QFileInfo(userData).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"movrepet"}));
}

TEST_F(ProgramDirectoryTest, LaterStartsKeepWhatTheLearnerChanged)
{
    resolveProgramDirectory(unwritableBin, userData, installed);
    QFile::remove(userData + "/MV/热身舞示范.wmv");
    write(userData + "/MV/热身舞示范.txt", "edited");

    EXPECT_EQ(resolveProgramDirectory(unwritableBin, userData, installed), userData);
    EXPECT_FALSE(QFileInfo::exists(userData + "/MV/热身舞示范.wmv"));
    EXPECT_EQ(read(userData + "/MV/热身舞示范.txt"), "edited");
}

TEST_F(ProgramDirectoryTest, WithoutAnInstalledCopyTheFolderStillGetsItsTutorialFolder)
{
    EXPECT_EQ(resolveProgramDirectory(unwritableBin, userData, temp.path() + "/missing"), userData);
    EXPECT_TRUE(QFileInfo(userData + "/MV").isDir());

    // A per-user folder that exists without MV/ gets one, and no copy.
    QDir(userData).removeRecursively();
    QDir().mkpath(userData);
    resolveProgramDirectory(unwritableBin, userData, installed);
    EXPECT_TRUE(QFileInfo(userData + "/MV").isDir());
    EXPECT_FALSE(QFileInfo::exists(userData + "/MV/热身舞示范.wmv"));
}

}  // namespace
