#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/program_directory.h"

TEST(ProgramDirectory, IsTheProgramsFolderWhenWritableElseTheUserDataFolder)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString userData = temp.path() + "/data/movrepet";

    EXPECT_EQ(resolveProgramDirectory(temp.path() + "/", userData), temp.path());
    EXPECT_FALSE(QFileInfo::exists(userData));

    // A folder the user cannot write to (here one that does not exist) falls back, and the
    // fallback gets its tutorial folder on first use.
    EXPECT_EQ(resolveProgramDirectory("/nonexistent/movrepet/bin", userData), userData);
    EXPECT_TRUE(QFileInfo(userData + "/MV").isDir());
}
