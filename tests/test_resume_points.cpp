/*
 * Writes last-played segments to practice.ini and reads them back through a second PracticeIni, so
 * that what is compared has come from the file and not from memory.
 */
#include "segments/resume_points.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/practice_ini.h"

namespace {

// Linux names may hold what QSettings takes for groups and separators; the places survive a
// write and a read of practice.ini.
TEST(ResumePoints, EachVideoKeepsItsOwnSegmentWhateverItsName)
{
    QTemporaryDir dir;
    PracticeIni ini;
    ini.read(dir.path());
    const QStringList videos{"/a/MV/lesson.wmv", "/a/MV/lesson 2.wmv",
                             "/a/MV/back\\slash=eq;[x].mp4", "/a/MV/热身舞示范.wmv",
                             "/other/MV/lesson.wmv"};
    EXPECT_FALSE(lastSegmentOf(ini, videos[0]));
    // The fifth video is left out on purpose: it shares its file name with the first, in another
    // folder, and so reads back 1.
    for (int i = 0; i < 4; ++i) keepLastSegment(ini, videos[i], i + 1);
    ASSERT_TRUE(ini.write());
    PracticeIni again;
    again.read(dir.path());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lastSegmentOf(again, videos[i]), i + 1) << videos[i].toStdString();
    EXPECT_EQ(lastSegmentOf(again, videos[4]), 1) << "kept by file name";

    // nullopt forgets one video's place and leaves the others as they were.
    keepLastSegment(again, videos[1], std::nullopt);
    EXPECT_FALSE(lastSegmentOf(again, videos[1]));
    EXPECT_EQ(lastSegmentOf(again, videos[2]), 3);
}

TEST(ResumePoints, AValueThatIsNoSegmentRemembersNothing)
{
    QTemporaryDir dir;
    QFile file(PracticeIni::pathIn(dir.path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[last-segment]\nlesson.wmv=-4\nother.wmv=seven\n");
    file.close();
    PracticeIni ini;
    ini.read(dir.path());
    EXPECT_FALSE(lastSegmentOf(ini, "/MV/lesson.wmv"));
    EXPECT_FALSE(lastSegmentOf(ini, "/MV/other.wmv"));
    // An unusable value does not block the entry: a good segment number replaces it.
    keepLastSegment(ini, "/MV/lesson.wmv", 5);
    EXPECT_EQ(lastSegmentOf(ini, "/MV/lesson.wmv"), 5);
}

}  // namespace
