/*
 * Plays the window against a fake player: the tests emit its play state and load failure signals,
 * or call Timer6_Timer by hand, and then check the window's fields, its panel texts and the
 * commands the player received. At the end of the media a folder list moves to its next file,
 * while a single file or a tutorial goes to the stopped state. A file that fails to load takes the
 * same two ways, except that the last entry of a list stops. The Timer6 tests count ticks, because
 * the sixth one is where the length is read.
 */
#include "folder_list_fixture.h"
#include "tutorial_fixture.h"

#include "real_input.h"
#include "web_tools/site_address.h"

namespace {

// Emits only the signal, so whatever the tests see afterwards is the window's own reaction. They
// check right after the call and so rely on the handlers having run before emit returns.
void ended(FakePlayer& player)
{
    emit player.playStateChange(MediaPlayer::MediaEnded);
}

TEST_F(FolderListTest, EachEndStartsTheNextFileAndTheLastStartsTheListAgain)
{
    // Set before the list starts, because the last part of the test looks for the stopped screen's
    // address among the player's commands.
    siteStoppedScreen = true;
    Form1& w = playList("|a.mp3|b.mp3|c.mp3");
    ended(player);
    EXPECT_EQ(player.url(), folder() + "b.mp3");
    ended(player);
    EXPECT_EQ(w.nowplayfile, folder() + "c.mp3");
    EXPECT_EQ(player.url(), folder() + "c.mp3");
    EXPECT_TRUE(player.playing);
    EXPECT_TRUE(lit(2));
    EXPECT_FALSE(lit(1));
    EXPECT_EQ(w.windowTitle(), "c.mp3");
    EXPECT_TRUE(w.Timer6->isActive());

    // Taken before the list wraps: the address is built from the count as it stands before this
    // stop raises it by one.
    const int shownBefore = w.guangaoCount;
    player.commands.clear();
    ended(player);
    // Stop asks for the stopped screen, which is unloaded again at once.
    const QString stopped = stoppedScreenAddress(shownBefore, w.SoftVer1, w.guangaoWord);
    const qsizetype screen = player.commands.indexOf("url:" + stopped);
    // Must end the test when the address is absent: indexOf would give -1, and the next check
    // would then look at command 1.
    ASSERT_GE(screen, 0);
    EXPECT_EQ(player.commands.value(screen + 2), "url:");
    EXPECT_EQ(w.guangaoCount, shownBefore + 1);
    EXPECT_EQ(w.nowplayfile, folder() + "a.mp3");
    EXPECT_EQ(player.url(), folder() + "a.mp3");
    EXPECT_TRUE(w.isplaying);
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(2));
}

TEST_F(FolderListTest, TheFirstOccurrenceOfThePlayingFileDecides)
{
    Form1& w = playList("|a.mp3|b.mp3|a.mp3|c.mp3");
    ended(player);
    EXPECT_EQ(w.nowplayfile, folder() + "b.mp3");
    // The end of b.mp3 leads to the second a.mp3. The next end looks that name up at its first
    // place and so gives b.mp3 again; c.mp3 is never reached this way.
    ended(player);
    ended(player);
    EXPECT_EQ(w.nowplayfile, folder() + "b.mp3");

    // Previous takes the first occurrence that has one before it.
    w.nextsong_Click();
    // Goes from b.mp3 to a.mp3. The a.mp3 at the front has nothing before it, so Previous works
    // from the third entry and returns to b.mp3.
    w.backsong_Click();
    EXPECT_EQ(w.nowplayfile, folder() + "b.mp3");
}

TEST_F(FolderListTest, OnlyTheEndOfTheMediaCounts)
{
    Form1& w = playList("|a.mp3|b.mp3");
    player.commands.clear();
    // None of these states is MediaEnded, so the player must get no command at all, not even one
    // that would leave the same file playing.
    for (int state : {0, 1, 2, 3, 6, 9, 10}) emit player.playStateChange(state);
    EXPECT_TRUE(player.commands.isEmpty());
    EXPECT_EQ(w.nowplayfile, folder() + "a.mp3");
}

TEST_F(Form1Test, EndWhileStoppedOnlyPausesThePlayer)
{
    Form1& w = start();
    const QString screen = player.url();
    player.commands.clear();
    ended(player);
    // A lone pause keeps the stopped screen loaded; a full stop would ask for another screen and
    // raise its counter.
    EXPECT_EQ(player.commands, QStringList({"pause"}));
    EXPECT_EQ(player.url(), screen);
    EXPECT_FALSE(w.isplaying);
}

TEST_F(Form1Test, ASingleFileEndsInTheStoppedStateWithoutTheStoppedScreen)
{
    Form1& w = start(writeFile("a.wmv", "x"));
    const int shownBefore = w.guangaoCount;
    ended(player);
    EXPECT_FALSE(w.isplaying);
    EXPECT_TRUE(player.url().isEmpty());
    EXPECT_FALSE(player.playing);
    // Unlike the wrap of a folder list, this end loads no stopped screen: the counter stays and
    // the address is left empty.
    EXPECT_EQ(w.guangaoCount, shownBefore);
    EXPECT_FALSE(w.P2->isHidden());
    EXPECT_FALSE(w.Timer6->isActive());
    EXPECT_EQ(w.sl2, "0");
    EXPECT_EQ(w.panelText("sbr1Msg1"), "Kestrum SOFT");
}

// Once a tutorial has played to its end nothing plays to insert a point at: ↑↓↑↓ says so,
// asks nothing and leaves the tutorial's points as they were.
TEST_F(TutorialTest, AfterTheEndTheInsertArrowsSayWhyNothingIsInserted)
{
    const QByteArray records = recordsAt({"5", "10", "15", "20", "25", "28"});
    Form1& w = startTutorial(records, false, 3, 30);
    ASSERT_TRUE(real_input::showActive(w));
    w.keyboardused->setChecked(true);
    // 29.9 and 0.2 more pass the 30 given to startTutorial, so the tutorial runs out through the
    // player's own clock and not through ended().
    player.position = 29.9;
    player.advance(0.2);
    ASSERT_FALSE(w.isplaying);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return})
        real_input::key(&w, key);
    EXPECT_EQ(dialogs.shown, QStringList());
    EXPECT_EQ(w.panelText("sbr1Msg2"),
              "系统提示：播放已结束或停止，没有插入段落的位置；请先播放教程，"
              "到要分段的地方再插入段落。");
    EXPECT_EQ(readFile("MV/lesson.txt"), records);
}

TEST_F(FolderListTest, AFolderThatVanishedEndsTheListInTheStoppedState)
{
    Form1& w = playList("|a.mp3|b.mp3|c.mp3");
    w.nextsong_Click();
    // With every file gone no entry can follow, so the search for the next one has to finish with
    // a message instead of going round the list.
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    ended(player);
    EXPECT_FALSE(w.isplaying);
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(w.panelText("sbr1Msg2"),
              "系统提示：列表里的文件都已不存在，请重新打开文件夹：" + folder());
    // The list is kept, so it plays again once the folder is back.
    EXPECT_EQ(w.allfilelist, "|a.mp3|b.mp3|c.mp3");
}

TEST_F(FolderListTest, PositionIsCountedAndSynchronisedWhenTheLengthIsRead)
{
    player.length = 125;
    Form1& w = playList("|a.wmv");
    w.Pic1->show();
    // The length is already set in the player, yet the first five ticks only count seconds and
    // show dashes in its place.
    const char* counted[] = {"0:1 / ---", "0:2 / ---", "0:3 / ---", "0:4 / ---", "0:5 / ---"};
    for (const char* text : counted) {
        w.Timer6_Timer();
        EXPECT_EQ(w.panelText("sbr1Msg1"), text);
        EXPECT_TRUE(w.Pic1->isHidden());
    }
    player.position = 42.4;  // e.g. after six seconds at half speed
    w.Timer6_Timer();
    // The sixth tick reads the length and takes over the player's position: 125 seconds are 2
    // minutes and 5 seconds, shown as 2:5 without a leading zero, and 42.4 is shown as 0:42.
    EXPECT_EQ(w.SongLen, 125);
    EXPECT_EQ(w.panelText("sbr1Msg1"), "0:42 / 2:5");
    // Once synchronised the clock counts by itself, so the seventh tick shows 0:43 although the
    // player reports 90.
    player.position = 90;
    w.Timer6_Timer();
    EXPECT_EQ(w.panelText("sbr1Msg1"), "0:43 / 2:5");
}

TEST_F(FolderListTest, MediaWithoutALengthRereadsThePositionEverySecond)
{
    Form1& w = playList("|a.wmv");
    for (int tick = 0; tick < 5; ++tick) w.Timer6_Timer();
    // Without a length the ticks after the fifth do not count on by one; each takes the player's
    // position as it is, fractions included.
    for (double position : {7.0, 7.5, 11.0}) {
        player.position = position;
        w.Timer6_Timer();
        EXPECT_EQ(w.SongDo, position);
        EXPECT_EQ(w.sl2, "0:0");
    }
}

TEST_F(Form1Test, SomeFormatsGetASecondPlayCallAfterTheFirstSecond)
{
    const struct {
        const char* name;
        bool extraPlay;
    } cases[] = {{"a.rm", true},  {"b.RMVB", true}, {"c.flv", true},
                 {"d.Swf", true}, {"e.wmv", false}, {"f.mp3", false}};
    for (const auto& c : cases) {
        FakePlayer fresh;
        Form1 w(fresh, dialogs, shell, programDir());
        w.startUp(writeFile(c.name, "x"), 1920 * 15);
        // Drops the commands of the start itself, so that only a play sent by the ticks is left.
        // Two ticks show that it is sent once and not repeated.
        fresh.commands.clear();
        w.Timer6_Timer();
        w.Timer6_Timer();
        EXPECT_EQ(fresh.commands, c.extraPlay ? QStringList({"play"}) : QStringList()) << c.name;
    }
}

TEST_F(Form1Test, RememberedFullScreenReturnsWhenTheLengthIsRead)
{
    player.length = 60;
    Form1& w = start(writeFile("a.wmv", "x"));
    w.OpenFullScr = true;
    for (int tick = 0; tick < 6; ++tick) w.Timer6_Timer();
    EXPECT_TRUE(player.fullScreen);
    EXPECT_TRUE(w.OpenFullScr);

    // Full screen is left in the player here, not through the window; the next tick brings
    // OpenFullScr into line with it.
    player.setFullScreen(false);
    w.Timer6_Timer();
    EXPECT_FALSE(w.OpenFullScr);
}

}  // namespace

namespace {

TEST_F(FolderListTest, AFileThatCannotPlayIsReportedAndTheListGoesOnOnce)
{
    Form1& w = playList("|a.mp3|b.mp3|c.mp3");
    emit player.loadFailed(folder() + "a.mp3");
    EXPECT_EQ(player.url(), folder() + "b.mp3");
    EXPECT_TRUE(w.isplaying);
    EXPECT_EQ(w.panelText("sbr1Msg2"), "系统提示：这个文件无法播放，可能已损坏或格式不支持：a.mp3");

    // A failure on the last entry stops instead of starting the list again.
    w.P3_Click();
    // Puts the last entry in place directly. Wrapping round from here would let a list of
    // unplayable files fail for ever.
    w.nowplayfile = folder() + "c.mp3";
    w.playnum_Click();
    emit player.loadFailed(folder() + "c.mp3");
    EXPECT_FALSE(w.isplaying);
    EXPECT_TRUE(player.url().isEmpty());
    EXPECT_FALSE(w.P2->isHidden());
    EXPECT_TRUE(w.panelText("sbr1Msg2").endsWith("c.mp3"));
}

TEST_F(Form1Test, AFailedSingleFileOrStoppedScreenLeavesTheProgramUsable)
{
    Form1& w = start();
    emit player.loadFailed(player.url());  // the stopped screen: no message, nothing changes
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_FALSE(w.panelText("sbr1Msg2").contains("无法播放"));

    w.nowplayfile = writeFile("broken.wmv", "not media");
    w.playnum_Click();
    emit player.loadFailed(w.nowplayfile);
    EXPECT_FALSE(w.isplaying);
    EXPECT_TRUE(w.panelText("sbr1Msg2").endsWith("broken.wmv"));
    // No Stop comes between: after a failure, naming another file and pressing play must be
    // enough.
    w.nowplayfile = writeFile("good.wmv", "media");
    w.playnum_Click();
    EXPECT_TRUE(w.isplaying);
    EXPECT_EQ(player.url(), w.nowplayfile);
}

}  // namespace
