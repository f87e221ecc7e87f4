/*
 * Follows playback through start, pause, resume, stop and failure by calling the window's click
 * and timer handlers directly. Files are made in a temporary home, the window is started with a
 * command line, and its state is compared with what the fake player was told. nowplayfile holds
 * the file to play and nowPlayfile2 the one that was last stopped, which play can return to.
 * isplaying stays true through a pause, which is how play knows whether to resume or to load.
 * Tutorials run on Timer3 and other media on Timer6.
 */
#include "form1_fixture.h"

#include "app/click_label.h"
#include "segments/tutorial_position.h"
#include "web_tools/site_address.h"

namespace {

// Only the middle record carries a number of its own, and its time is written 8.20 before the
// slash and 8.2 after it. That lets the tests tell text kept as written from numbers added for
// display.
QByteArray threeRecords()
{
    return gbkRecord("Part:", "0:5.5/5.5") + gbkRecord("Jazz:002", "0:8.20/8.2")
        + gbkRecord("Part:", "0:12.25/12.25") + "\r\n";
}

TEST_F(Form1Test, PlayingATutorialLoadsItsRecordsAndShowsThem)
{
    const QString video = makeTutorial("lesson", threeRecords());
    Form1& w = start("\"" + video + "\"");

    EXPECT_EQ(w.windowTitle(), "lesson.wmv");
    EXPECT_TRUE(w.ismv);
    EXPECT_TRUE(w.isplaying);
    // The index of the last record, not their count: three records give 2, and a stopped window
    // has -1.
    EXPECT_EQ(w.allcline, 2);
    EXPECT_EQ(w.NowLine2, 5.5);
    // The number is added for display from the record's place, so the third record, also a plain
    // Part:, becomes Part:003 in the list. nowtxt keeps the text without the added numbers.
    EXPECT_EQ(w.nowPlayNow, "Part:001┇0:5.5/5.5");
    EXPECT_EQ(w.nowtxt(), "Part:┇0:5.5/5.5\r\nJazz:002┇0:8.20/8.2\r\nPart:┇0:12.25/12.25\r\n");
    EXPECT_EQ(w.leftlist[0]->text(), "Part:001┇0:5.5/5.5");
    EXPECT_EQ(w.leftlist[1]->text(), "Jazz:002┇0:8.20/8.2");
    EXPECT_EQ(w.leftlist[2]->text(), "Part:003┇0:12.25/12.25");
    // The segment being played, here the first, stands out in the brighter green.
    EXPECT_EQ(w.leftlist[0]->foreColor(), QColor(0, 255, 0));
    EXPECT_EQ(w.leftlist[1]->foreColor(), QColor(0, 128, 0));
    EXPECT_EQ(w.leftlist[2]->toolTip(), "12.25");

    EXPECT_TRUE(w.P2->isHidden());
    EXPECT_FALSE(w.P2->isEnabled());
    // Exactly one of the two timers runs: Timer3 for a tutorial with records, Timer6 for anything
    // else.
    EXPECT_TRUE(w.Timer3->isActive());
    EXPECT_FALSE(w.Timer6->isActive());
    EXPECT_EQ(w.panelText("sbr1Msg1"), "Loading ..");
    EXPECT_TRUE(w.addpart->isEnabled());
    EXPECT_TRUE(w.alldelpart->isEnabled());
    EXPECT_TRUE(w.fullscr->isEnabled());
    EXPECT_FALSE(w.editpart->isEnabled());
    EXPECT_FALSE(w.backsong->isEnabled());

    EXPECT_EQ(player.playlist, QStringList({video, video}));
    EXPECT_TRUE(player.playing);
}

TEST_F(Form1Test, OrdinaryMediaForcesRepeatOffAndTheNextTutorialTurnsItOn)
{
    // Written before the window starts, so that the start finds repeat already switched on.
    writeFile("system.txt", "replaymode:True\r\n");
    Form1& w = start(makeTutorial("lesson", threeRecords()));
    EXPECT_TRUE(w.replaymode);
    EXPECT_EQ(w.replayok, 1);
    EXPECT_FALSE(w.Label5->isHidden());
    EXPECT_EQ(w.Label5->text(), "1");
    EXPECT_TRUE(w.Timer5->isActive());

    // Starting another file goes through Stop, as the file and library commands do.
    w.P3_Click();
    w.nowplayfile = writeFile("music/song.mp3", "audio");
    w.playnum_Click();
    EXPECT_FALSE(w.ismv);
    EXPECT_FALSE(w.replaymode);
    // userRM keeps the learner's choice while replaymode is forced off; without it the next
    // tutorial could not turn repeat on again.
    EXPECT_TRUE(w.userRM);
    EXPECT_FALSE(w.P6->isHidden());
    EXPECT_TRUE(w.P62->isHidden());
    EXPECT_TRUE(w.Timer6->isActive());
    EXPECT_FALSE(w.Timer3->isActive());
    EXPECT_TRUE(w.Pic1->isHidden());
    EXPECT_FALSE(w.addpart->isEnabled());
    EXPECT_TRUE(w.backsong->isEnabled());

    w.P3_Click();
    w.nowplayfile = home.path() + "/MV/lesson.wmv";
    w.playnum_Click();
    EXPECT_TRUE(w.replaymode);
    EXPECT_TRUE(w.P6->isHidden());
    EXPECT_FALSE(w.P62->isHidden());
}

TEST_F(Form1Test, PauseThenPlayResumesWhereItWas)
{
    Form1& w = start(makeTutorial("lesson", threeRecords()));
    // Chosen first so that the checks after the pause can show the mark moving from win111 to
    // win222.
    w.win111_Click();
    w.pausenum_Click();

    EXPECT_FALSE(player.playing);
    // Still true while paused: this tells a pause from a stop.
    EXPECT_TRUE(w.isplaying);
    EXPECT_FALSE(w.P2->isHidden());
    EXPECT_EQ(w.panelText("sbr1Msg2"), "播放暂停");
    EXPECT_FALSE(w.Timer3->isActive());
    EXPECT_TRUE(w.win222->isChecked());
    EXPECT_FALSE(w.win111->isChecked());

    player.position = 7.25;
    player.commands.clear();
    w.playnum_Click();
    // A lone play, with no address set, continues from the paused position; loading the file again
    // would lose it.
    EXPECT_EQ(player.commands, QStringList({"play"}));
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(w.panelText("sbr1Msg2"), "播放继续");
    EXPECT_TRUE(w.P2->isHidden());
    EXPECT_TRUE(w.Timer3->isActive());
    EXPECT_EQ(w.sl2, "---");
}

// Paused just after a jump back, the position shown is the new pass's, not the last tick's.
TEST_F(Form1Test, PauseShowsWhereThePictureStopped)
{
    player.length = 30;
    Form1& w = start(makeTutorial("lesson", threeRecords()));
    player.position = 5.45;
    w.Timer3_Timer();
    const QString beforeJump = w.panelText("sbr1Msg1");
    // No Timer3 tick follows this change, so the pause itself has to read the position; otherwise
    // the text for 5.45 would stay on the panel.
    player.position = 0.02;
    w.pausenum_Click();
    EXPECT_NE(w.panelText("sbr1Msg1"), beforeJump);
    EXPECT_EQ(w.panelText("sbr1Msg1"), tutorialPositionText(0.02, 30) + " / " + w.sl2);
    EXPECT_EQ(w.SongDo, 0.02);
}

TEST_F(Form1Test, ResumeOfOrdinaryMediaTakesThePlayersPosition)
{
    Form1& w = start(writeFile("a.wmv", "x"));
    w.pausenum_Click();
    // The ticks of Timer6 may count seconds on their own, so resuming has to replace SongDo with
    // the player's value.
    player.position = 42.5;
    w.playnum_Click();
    EXPECT_EQ(w.SongDo, 42.5);
    EXPECT_TRUE(w.Timer6->isActive());
}

TEST_F(RealSiteTest, StopShowsTheStoppedScreenAndPlayStartsTheSameFileAgain)
{
    const QString video = makeTutorial("lesson", threeRecords());
    Form1& w = start(video);
    w.P3_Click();

    EXPECT_FALSE(w.isplaying);
    EXPECT_EQ(w.windowTitle(), "Movrepet v1.71 - Power By Zorvat");
    EXPECT_EQ(w.panelText("sbr1Msg2"), "播放已结束或者停止");
    EXPECT_EQ(w.panelText("sbr1Msg1"), "Kestrum SOFT");
    // Remembered by Stop, since the player's address now belongs to the stopped screen; the play
    // further down loads the video from here.
    EXPECT_EQ(w.nowPlayfile2, video);
    // Built with the counter as it was before this stop, 0, after which the counter becomes 1.
    EXPECT_EQ(player.url(), stoppedScreenAddress(0, "1.71", ""));
    EXPECT_EQ(w.guangaoCount, 1);
    EXPECT_EQ(w.allcline, -1);
    EXPECT_EQ(w.sl2, "0");
    EXPECT_TRUE(w.leftlist[0]->text().isEmpty());
    EXPECT_FALSE(w.Label2->isEnabled());
    EXPECT_FALSE(w.P2->isHidden());
    EXPECT_FALSE(w.Pic1->isHidden());
    EXPECT_FALSE(w.fullscr->isEnabled());

    // The stop button shows its pressed look for two ticks of Timer1.
    EXPECT_TRUE(w.P3->isHidden());
    w.Timer1_Timer();
    EXPECT_TRUE(w.P3->isHidden());
    w.Timer1_Timer();
    EXPECT_FALSE(w.P3->isHidden());
    EXPECT_FALSE(w.Timer1->isActive());

    w.playnum_Click();
    EXPECT_TRUE(w.isplaying);
    EXPECT_EQ(player.url(), video);
    EXPECT_EQ(w.allcline, 2);

    // A second stop remembers the real file, never the stopped screen.
    w.P3_Click();
    w.P3_Click();
    EXPECT_EQ(w.nowPlayfile2, video);
}

TEST_F(RealSiteTest, StoppedScreenCounterGrowsWithEveryStop)
{
    Form1& w = start();
    // A start without a file already shows the screen with 0, so the three stops use 1, 2 and 3
    // and leave the counter at 4.
    EXPECT_EQ(player.url(), stoppedScreenAddress(0, "1.71", ""));
    EXPECT_EQ(w.guangaoCount, 1);
    for (int gc = 1; gc <= 3; ++gc) {
        w.P3_Click();
        EXPECT_EQ(player.url(), stoppedScreenAddress(gc, "1.71", ""));
    }
    EXPECT_EQ(w.guangaoCount, 4);
    // No real file was played, and the stopped screen's own address must not be remembered as one.
    EXPECT_TRUE(w.nowPlayfile2.isEmpty());
}

TEST_F(Form1Test, NothingToPlayAsksForATutorial)
{
    // The file does not exist and nothing was stopped before, so there is nothing to fall back on:
    // the name is cleared and a message asks for a choice.
    Form1& w = start(home.path() + "/missing.wmv");
    EXPECT_FALSE(w.isplaying);
    EXPECT_TRUE(w.nowplayfile.isEmpty());
    EXPECT_FALSE(w.P2->isHidden());
    EXPECT_TRUE(w.P2->isEnabled());
    EXPECT_EQ(w.panelText("sbr1Msg2"), "播放失败，请先从“文件”=》“视频列表”里选择曲目！");
    EXPECT_TRUE(player.url().isEmpty());
}

TEST_F(Form1Test, AVanishedFileFallsBackToTheLastStoppedMedia)
{
    const QString first = writeFile("a.wmv", "x");
    Form1& w = start(first);
    w.P3_Click();
    // Play finds this file missing and takes the one Stop remembered, putting its name back into
    // nowplayfile.
    w.nowplayfile = home.path() + "/gone.wmv";
    w.playnum_Click();
    EXPECT_TRUE(w.isplaying);
    EXPECT_EQ(w.nowplayfile, first);
    EXPECT_EQ(player.url(), first);
}

TEST_F(Form1Test, CommandLinePathsArePlayedAsGiven)
{
    // The spaces, brackets and Chinese characters must survive with or without quotes: an unquoted
    // command line is taken as one path, not split at its spaces.
    const QString odd = writeFile("舞 蹈/第一课 (慢).wmv", "x");
    // Exists but is a folder, so it must be refused just like a path that does not exist.
    const QString folder = home.path() + "/舞 蹈";
    struct Case {
        QString commandLine;
        bool plays;
    } cases[] = {
        {odd, true},
        {"\"" + odd + "\"", true},
        {folder, false},
        {home.path() + "/nothing here.wmv", false},
    };
    for (const Case& c : cases) {
        FakePlayer fresh;
        Form1 w(fresh, dialogs, shell, programDir());
        w.startUp(c.commandLine, 1920 * 15);
        EXPECT_EQ(w.isplaying, c.plays) << c.commandLine.toStdString();
        EXPECT_EQ(fresh.url(), c.plays ? odd : QString()) << c.commandLine.toStdString();
    }
}

TEST_F(Form1Test, UndecodableAnnotationPlaysTheVideoAndIsNeverRewritten)
{
    const QByteArray junk("Part:\xA9\xAB\x81\x7F/5\r\n");
    const QString video = makeTutorial("broken", junk);
    Form1& w = start(video);

    EXPECT_TRUE(w.isplaying);
    EXPECT_FALSE(w.ismv);
    EXPECT_TRUE(w.nowtxt().isEmpty());
    // Cleared because the text could not be decoded: saving the empty nowtxt would wipe out the
    // learner's file.
    EXPECT_FALSE(w.nowtxtWritable);
    EXPECT_FALSE(w.addpart->isEnabled());
    EXPECT_TRUE(w.panelText("sbr1Msg2").contains("编码"));
    // Closing must leave the annotation as it was, byte for byte.
    w.close();
    EXPECT_EQ(readFile("MV/broken.txt"), junk);
}

TEST_F(Form1Test, TutorialWithoutAnnotationPlaysAsOrdinaryMedia)
{
    // The MV folder alone does not make a tutorial; without a text file beside it the video runs
    // on Timer6 and takes no points.
    const QString video = writeFile("MV/bare.wmv", "x");
    Form1& w = start(video);
    EXPECT_TRUE(w.isplaying);
    EXPECT_FALSE(w.ismv);
    EXPECT_FALSE(w.addpart->isEnabled());
    EXPECT_TRUE(w.Timer6->isActive());
}

TEST_F(Form1Test, TutorialTestIsCaseSensitive)
{
    // Has its annotation beside it and differs from a tutorial only in the folder's lower-case
    // name.
    const QString upper = writeFile("mv/lesson.wmv", "x");
    writeFile("mv/lesson.txt", threeRecords());
    Form1& w = start(upper);
    EXPECT_FALSE(w.ismv);
    EXPECT_TRUE(w.nowtxt().isEmpty());
}

}  // namespace

namespace {

// The screen saver stays off exactly while media plays: each command leaves the wish as the
// play state is.
TEST_F(Form1Test, TheScreenIsKeptOnOnlyWhileMediaPlays)
{
    const QString song = writeFile("music/song.mp3", "audio");
    Form1& w = start();
    EXPECT_TRUE(shell.screenKeptOn.isEmpty());  // the stopped screen is not media
    // The steps run in order on one window, each starting from the state the step before left:
    // resume needs the pause, and each play follows an end, an error or a stop.
    const struct {
        const char* step;
        std::function<void()> run;
        bool on;
    } steps[] = {
        {"play",
         [&] {
             w.nowplayfile = song;
             w.playnum_Click();
         },
         true},
        {"pause", [&] { w.pausenum_Click(); }, false},
        {"resume", [&] { w.playnum_Click(); }, true},
        {"end", [&] { emit player.playStateChange(MediaPlayer::MediaEnded); }, false},
        {"play again", [&] { w.playnum_Click(); }, true},
        {"a load error", [&] { emit player.loadFailed(song); }, false},
        {"play once more", [&] { w.playnum_Click(); }, true},
        {"stop", [&] { w.stopnum->trigger(); }, false},
        {"play and close",
         [&] {
             // Closes while media is playing, so that closing itself has to give the screen saver
             // back.
             w.playnum_Click();
             w.close();
         },
         false},
    };
    for (const auto& s : steps) {
        s.run();
        // Guards the next line, as last() must not be called on an empty list. Only the latest
        // wish is compared, so a step may repeat one.
        ASSERT_FALSE(shell.screenKeptOn.isEmpty()) << s.step;
        EXPECT_EQ(shell.screenKeptOn.last(), s.on) << s.step;
    }
}

}  // namespace
