#include "segments/resume_points.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Linux names may hold what QSettings takes for groups and separators.
TEST(ResumePoints, EachVideoKeepsItsOwnSegmentWhateverItsName)
{
    QTemporaryDir dir;
    const QStringList videos{"/a/MV/lesson.wmv", "/a/MV/lesson 2.wmv",
                             "/a/MV/back\\slash=eq;[x].mp4", "/a/MV/热身舞示范.wmv",
                             "/other/MV/lesson.wmv"};
    EXPECT_FALSE(lastSegmentOf(dir.path(), videos[0]));
    for (int i = 0; i < 4; ++i) keepLastSegment(dir.path(), videos[i], i + 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lastSegmentOf(dir.path(), videos[i]), i + 1) << videos[i].toStdString();
    EXPECT_EQ(lastSegmentOf(dir.path(), videos[4]), 1) << "kept by file name";

    keepLastSegment(dir.path(), videos[1], std::nullopt);
    EXPECT_FALSE(lastSegmentOf(dir.path(), videos[1]));
    EXPECT_EQ(lastSegmentOf(dir.path(), videos[2]), 3);
}

TEST(ResumePoints, ADamagedFileRemembersNothingAndIsWrittenAgain)
{
    QTemporaryDir dir;
    QFile file(dir.path() + "/resume.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("[last-segment]\nlesson.wmv=-4\nother.wmv=seven\n\xff\xfe") + '\0'
               + "garbage");
    file.close();
    EXPECT_FALSE(lastSegmentOf(dir.path(), "/MV/lesson.wmv"));
    EXPECT_FALSE(lastSegmentOf(dir.path(), "/MV/other.wmv"));
    keepLastSegment(dir.path(), "/MV/lesson.wmv", 5);
    EXPECT_EQ(lastSegmentOf(dir.path(), "/MV/lesson.wmv"), 5);
}

}  // namespace
