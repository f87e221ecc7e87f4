/*
 * Turns a video from outside the MV folder into a tutorial there, through the form's own menu
 * entry, and checks the folder, the player and the messages afterwards. The form first tries to
 * link the video and copies it when makeLink returns false; it then writes an annotation file
 * beside it and plays the result on from the same position. Tests replace makeLink, cancel the
 * copy, limit the file size or occupy the name to reach the other outcomes, and check that a
 * failure leaves nothing behind and that files already there stay as they were.
 */
#include "form1_fixture.h"

#include <QMenu>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>

#include "app/click_label.h"
#include "segments/annotation_format.h"

namespace {

using Choice = UserDialogs::NameAnswer::Choice;

// A video of the learner's outside the tutorial folder, playing at 12.5 s.
class TutorialMakingTest : public Form1Test {
protected:
    QString video;

    Form1& playVideo(const QString& name = "clip.mp4", const QByteArray& bytes = "video")
    {
        video = writeFile("Videos/" + name, bytes);
        Form1& w = start(video);
        // Set after the start, so that a tutorial made from the video has a position other than 0
        // to keep.
        player.position = 12.5;
        return w;
    }
    QString mv(const QString& name) const { return home.path() + "/MV/" + name; }
    QStringList tutorialFolder() const
    {
        // Hidden entries are listed so that a leftover temporary file is noticed, and QDir::System
        // is needed for links whose target is gone. Without them the checks for an empty folder
        // could pass with something still in it.
        return QDir(home.path() + "/MV")
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }
    static QByteArray randomBytes(qsizetype size)
    {
        QByteArray bytes(size, 0);
        // The fixed seed gives the same bytes on each run. Whole groups of four bytes are filled,
        // so up to three at the end stay zero: of 3 MiB + 5 bytes, only the last one.
        QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
        return bytes;
    }
};

TEST_F(TutorialMakingTest, IsOfferedAfterTheLibraryWhileAnOrdinaryVideoPlaysOutsideTheFolder)
{
    Form1& w = start();
    const QList<QAction*> items = w.filem->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0], w.alllist);
    EXPECT_EQ(items[1], w.maketutorial);
    EXPECT_EQ(w.maketutorial->text(), "把当前视频做成教程");
    EXPECT_FALSE(w.maketutorial->isEnabled());

    const QString clip = writeFile("Videos/clip.WEBM", "v");
    const QString song = writeFile("Videos/song.mp3", "a");
    const QString lesson = makeTutorial("lesson", "\r\n");
    const QString bare = writeFile("MV/bare.mp4", "v");
    // The steps run in this order on one form and each starts from the state the one before has
    // left: "played again" needs the stop, and "it ended" needs the video playing.
    const struct {
        const char* situation;
        std::function<void()> act;
        bool offered;
    } steps[] = {
        {"a video plays", [&] { w.openMediaFile(clip); }, true},
        {"paused", [&] { w.pausenum_Click(); }, true},
        {"stopped", [&] { w.stopnum->trigger(); }, false},
        {"played again", [&] { w.playnum_Click(); }, true},
        {"it ended", [&] { emit player.playStateChange(MediaPlayer::MediaEnded); }, false},
        {"sound only", [&] { w.openMediaFile(song); }, false},
        {"a tutorial", [&] { w.openMediaFile(lesson); }, false},
        {"a video in the tutorial folder", [&] { w.openMediaFile(bare); }, false},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(w.maketutorial->isEnabled(), s.offered) << s.situation;
    }
}

// The learner's video is linked into the folder and plays on as a tutorial where it was; the
// first point can be inserted at once and is drilled.
TEST_F(TutorialMakingTest, AVideoBecomesATutorialByLinkAndPlaysOnWhereItWas)
{
    Form1& w = playVideo("舞 第一课.mp4");
    w.maketutorial->trigger();

    const QString tutorial = mv("舞 第一课.mp4");
    EXPECT_TRUE(QFileInfo(tutorial).isSymLink());
    EXPECT_EQ(QFileInfo(tutorial).symLinkTarget(), video);
    // A new tutorial has no points yet: its annotation is just the empty line that ends the
    // records.
    EXPECT_EQ(readFile("MV/舞 第一课.txt"), "\r\n");
    EXPECT_EQ(tutorialFolder(), QStringList({"舞 第一课.mp4", "舞 第一课.txt"}));
    EXPECT_EQ(w.nowplayfile, tutorial);
    EXPECT_EQ(player.url(), tutorial);
    EXPECT_TRUE(w.ismv);
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(player.position, 12.5);
    EXPECT_EQ(w.nowPlayfile2, video);
    EXPECT_EQ(w.panelText("sbr1Msg2"),
              "系统提示：已做成教程“舞 第一课.mp4”，现在就可以插入段落了。");
    EXPECT_TRUE(w.addpart->isEnabled());
    EXPECT_FALSE(w.maketutorial->isEnabled());
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // Repeat needs two points; the segment that ends at the second one is drilled.
    player.length = 30;
    while (w.SongLen == 0) w.Timer3_Timer();
    // Each round plays, moves the player to the place, and has the answer ready before
    // addpart_Click asks for it.
    for (double at : {15.0, 20.0}) {
        w.playnum_Click();
        player.position = at;
        dialogs.answers = {true};
        w.addpart_Click();
    }
    // The point at 15 seconds is written as 0:150/15 and the one at 20 as 0:200/20, ahead of the
    // closing empty line.
    EXPECT_EQ(readFile("MV/舞 第一课.txt"),
              gbkRecord("Part:", "0:150/15") + gbkRecord("Part:", "0:200/20") + "\r\n");
    // The menu entry switches repeat over, so triggering it when repeat is already on would turn
    // it off.
    if (!w.replaymode) w.partreplay->trigger();
    w.playOrPause();
    w.Timer3_Timer();
    // The player stood at 20, the end of the segment between the two points, so the tick takes it
    // back to 15.
    EXPECT_EQ(player.position, 15);
    EXPECT_EQ(w.replayok, 2);
}

TEST_F(TutorialMakingTest, WhereNoLinkCanBeMadeTheVideoIsCopied)
{
    // Five bytes more than a round size, so the copy also has to carry over an odd remainder at
    // the end.
    const QByteArray bytes = randomBytes(3 * 1024 * 1024 + 5);
    Form1& w = playVideo("clip.mp4", bytes);
    // Makes the link fail, which leaves copying as the only way.
    w.makeLink = [](const QString&, const QString&) { return false; };
    w.maketutorial->trigger();

    EXPECT_EQ(dialogs.copyLabels,
              QStringList{"这里不能建立链接，正在把视频复制到教程文件夹：clip.mp4"});
    EXPECT_FALSE(QFileInfo(mv("clip.mp4")).isSymLink());
    EXPECT_EQ(readFile("MV/clip.mp4"), bytes);
    EXPECT_EQ(readFile("MV/clip.txt"), "\r\n");
    EXPECT_EQ(tutorialFolder(), QStringList({"clip.mp4", "clip.txt"}));
    EXPECT_TRUE(w.ismv);
    EXPECT_EQ(player.position, 12.5);
}

TEST_F(TutorialMakingTest, ACancelledCopyLeavesNothingAndTheVideoPaused)
{
    Form1& w = playVideo("clip.mp4", randomBytes(64 * 1024 * 1024));
    w.makeLink = [](const QString&, const QString&) { return false; };
    dialogs.cancelCopies = true;
    w.maketutorial->trigger();

    EXPECT_TRUE(tutorialFolder().isEmpty()) << tutorialFolder().join(' ').toStdString();
    EXPECT_EQ(w.panelText("sbr1Msg2"), "系统提示：已取消复制，教程文件夹里没有留下任何文件。");
    EXPECT_EQ(w.nowplayfile, video);
    EXPECT_FALSE(w.ismv);
    // The video is still the current one, but paused, with P2 showing.
    EXPECT_FALSE(w.P2->isHidden());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// A full disk, here a limit on the size of files the test may write: no half-copied video and
// no annotation file stay, whether the copy or the annotation file meets it.
TEST_F(TutorialMakingTest, AFullDiskLeavesNoHalfCopyAndNoAnnotationFile)
{
    Form1& w = playVideo("clip.mp4", randomBytes(8 * 1024 * 1024));
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error, as on a full disk.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const auto makeWithRoom = [&](rlim_t room) {
        rlimit limited = before;
        // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
        // without special rights.
        limited.rlim_cur = room;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        w.maketutorial->trigger();
        // Put back at once, so that the limit covers nothing but the making of the tutorial.
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    };

    w.makeLink = [](const QString&, const QString&) { return false; };
    // Room for 2 MiB of an 8 MiB video: the copy starts and breaks off in the middle.
    makeWithRoom(2 * 1024 * 1024);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].startsWith(
        "系统提示 ...|系统提示：视频复制失败，教程文件夹里没有留下任何文件："))
        << dialogs.shown[0].toStdString();
    EXPECT_TRUE(tutorialFolder().isEmpty()) << tutorialFolder().join(' ').toStdString();

    // Real links again, so this time the video gets into the folder without a copy.
    w.makeLink = [](const QString& target, const QString& link) {
        return QFile::link(target, link);
    };
    w.playnum_Click();
    // A link is not held back by the limit on file size, but the annotation's two bytes do not fit
    // into one. The failure therefore comes after the link was made, and the link has to be
    // removed again.
    makeWithRoom(1);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_TRUE(dialogs.shown[1].startsWith(
        "系统提示 ...|系统提示：段落文件无法写入，教程没有做成：" + mv("clip.txt")))
        << dialogs.shown[1].toStdString();
    EXPECT_TRUE(tutorialFolder().isEmpty()) << tutorialFolder().join(' ').toStdString();
    EXPECT_EQ(w.nowplayfile, video);
    EXPECT_FALSE(w.ismv);
}

// A name longer than the file system takes: the learner is told why in the program's own
// language, with no text of the system's inside, and the folder stays as it was.
TEST_F(TutorialMakingTest, ANameTooLongIsToldInTheProgramsLanguage)
{
    // The name is taken, so the program asks for another, and that is how the long name gets in.
    writeFile("MV/clip.mp4", "x");
    const QString tooLong = QString("舞").repeated(90);  // 270 bytes
    for (const bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "by a link" : "by a copy");
        dialogs.shown.clear();
        Form1& w = playVideo();
        if (!linked) w.makeLink = [](const QString&, const QString&) { return false; };
        dialogs.nameAnswers = {{Choice::Rename, tooLong}};
        w.maketutorial->trigger();
        // The first message says that the name is taken, the second why the new one failed.
        ASSERT_EQ(dialogs.shown.size(), 2);
        const QString told = dialogs.shown[1];
        EXPECT_TRUE(told.startsWith(
            "系统提示 ...|系统提示：视频复制失败，教程文件夹里没有留下任何文件：文件名太长"))
            << told.toStdString();
        // Two Latin letters in a row would be a sign of the system's own error text.
        EXPECT_FALSE(told.contains(QRegularExpression("[A-Za-z]{2,}"))) << told.toStdString();
        EXPECT_EQ(tutorialFolder(), QStringList{"clip.mp4"});
        EXPECT_EQ(w.nowplayfile, video);
    }
}

// Whatever bears the name stays as it is: the learner gives another name, opens what is there,
// or cancels.
TEST_F(TutorialMakingTest, ATakenNameIsNeverOverwritten)
{
    const QString original = writeFile("Elsewhere/clip.mp4", "moved away");
    const struct {
        const char* situation;
        std::function<void()> prepare;
        // An empty list of answers stands for cancelling the question.
        QList<UserDialogs::NameAnswer> answers;
        bool openOffered;
        QStringList made;     // what is in the folder afterwards, besides what was there
        const char* playing;  // "" when the learner's video is still the one
        const char* informed = "";
    } cases[] = {
        {"another tutorial, a new name",
         [&] { makeTutorial("clip", "\r\n"); },
         {{Choice::Rename, "第二课"}},
         true,
         {"第二课.mp4", "第二课.txt"},
         "MV/第二课.mp4"},
        {"another tutorial, opened",
         [&] { makeTutorial("clip", "\r\n"); },
         {{Choice::OpenExisting, ""}},
         true,
         {},
         "MV/clip.wmv"},
        {"another tutorial, cancelled", [&] { makeTutorial("clip", "\r\n"); }, {}, true, {}, ""},
        {"an annotation file alone", [&] { writeFile("MV/clip.txt", "\r\n"); }, {}, false, {}, ""},
        {"a name that is no file name, then one that is taken",
         [&] {
             // Both names are taken, the second by an annotation file alone. So a/b is refused as
             // a name, clip (2) as taken, and " clip (3) " is accepted without its outer spaces.
             writeFile("MV/clip.mp4", "x");
             writeFile("MV/clip (2).txt", "\r\n");
         },
         {{Choice::Rename, "a/b"}, {Choice::Rename, "clip (2)"}, {Choice::Rename, " clip (3) "}},
         false,
         {"clip (3).mp4", "clip (3).txt"},
         "MV/clip (3).mp4",
         "系统提示 ...|系统提示：“a/b”不能做文件名，请换一个名字。"},
        {"a tutorial whose video was moved away",
         [&] {
             // The link is made while its target exists and the target is then removed. The
             // dangling link still counts as a tutorial that can be opened, but opening it only
             // reports the missing video.
             QFile::link(original, mv("clip.mp4"));
             QFile::remove(original);
             writeFile("MV/clip.txt", "\r\n");
         },
         {{Choice::OpenExisting, ""}},
         true,
         {},
         "",
         "系统提示 ...|系统提示：视频文件已不存在："},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        // Each case starts with an empty folder, so what an earlier one made cannot take a name in
        // this one.
        QDir(home.path() + "/MV").removeRecursively();
        QDir(home.path()).mkpath("MV");
        dialogs.shown.clear();
        dialogs.openOffered.clear();
        c.prepare();
        // Names and contents are noted before the program acts, to show afterwards that the old
        // files are neither removed nor changed.
        const QStringList there = tutorialFolder();
        QMap<QString, QByteArray> contents;
        for (const QString& name : there) contents[name] = readFile("MV/" + name);
        Form1& w = playVideo();
        dialogs.nameAnswers = c.answers;
        w.maketutorial->trigger();

        ASSERT_FALSE(dialogs.openOffered.isEmpty());
        EXPECT_EQ(dialogs.openOffered[0], c.openOffered);
        EXPECT_TRUE(dialogs.shown[0].startsWith(
            "系统提示 ...|系统提示：教程文件夹里已经有“clip.mp4”了，不会覆盖它。"))
            << dialogs.shown[0].toStdString();
        QStringList expected = there + c.made;
        expected.sort();
        QStringList now = tutorialFolder();
        now.sort();
        EXPECT_EQ(now, expected);
        for (const QString& name : there)
            EXPECT_EQ(readFile("MV/" + name), contents[name]) << name.toStdString();
        // An empty playing means that the learner's own video is still the current file.
        EXPECT_EQ(w.nowplayfile, *c.playing ? home.path() + "/" + c.playing : video);
        if (*c.informed) {
            bool found = false;
            for (const QString& shown : dialogs.shown)
                found = found || shown.startsWith(QString::fromUtf8(c.informed));
            EXPECT_TRUE(found) << dialogs.shown.join('\n').toStdString();
        }
    }
    // The suggestions are not cleared between the cases, so this is the very first one: the taken
    // name with a number before the suffix.
    EXPECT_EQ(dialogs.suggestedNames.value(0), "clip (2).mp4");
}

TEST_F(TutorialMakingTest, AVideoGoneSinceItStartedIsNamed)
{
    Form1& w = playVideo();
    // Removed while it is the current file, so the loss is noticed only when the tutorial is to be
    // made. Nothing may be put into the folder then, not even a link.
    ASSERT_TRUE(QFile::remove(video));
    w.maketutorial->trigger();
    EXPECT_EQ(dialogs.shown, QStringList{"系统提示 ...|系统提示：视频文件已不存在：" + video});
    EXPECT_TRUE(tutorialFolder().isEmpty());
}

}  // namespace
