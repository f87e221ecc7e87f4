#include "tutorial_fixture.h"

#include <QMenu>

#include "app/click_label.h"
#include "segments/repeat_count.h"

namespace {

using RepeatEngineTest = TutorialTest;

using Loop = FakePlayer::Loop;

TEST_F(RepeatEngineTest, EachSegmentPlaysItsCountThenTheNextRowLights)
{
    Form1& w = startTutorial(recordsAt({"10", "20"}), true, 2);
    EXPECT_TRUE(w.replaymode);
    EXPECT_TRUE(w.Pic1->isHidden());
    EXPECT_EQ(player.loop, (Loop{0, 10, 1}));

    tickAt(9.9);
    EXPECT_EQ(w.replayok, 1);
    ASSERT_TRUE(player.finishLoopPass());  // first end of 0-10: the player goes back itself
    EXPECT_EQ(w.replayok, 2);
    EXPECT_EQ(w.Label5->text(), "2");
    EXPECT_FALSE(w.Label5->isHidden());
    EXPECT_FALSE(w.P622->isHidden());
    EXPECT_EQ(player.loop, std::nullopt);  // the last play runs on past the end

    tickAt(10.05);  // second end: move on to 10-20 without seeking
    EXPECT_EQ(player.position, 10.05);
    EXPECT_EQ(w.replayok, 1);
    EXPECT_EQ(w.Label5->text(), "1");
    EXPECT_EQ(w.NowLine1, 10);
    EXPECT_EQ(w.NowLine2, 20);
    EXPECT_EQ(w.leftlist[1]->foreColor(), QColor(0, 255, 0));
    EXPECT_EQ(w.leftlist[0]->foreColor(), QColor(0, 128, 0));
    EXPECT_EQ(player.loop, (Loop{10, 20, 1}));

    ASSERT_TRUE(player.finishLoopPass());
    EXPECT_EQ(w.replayok, 2);
    tickAt(20.1);
    EXPECT_EQ(w.NowLine2, 30);  // the last segment runs to the end of the media

    // The last segment gets its repetitions: the player loops at the end of the media.
    EXPECT_EQ(player.loop, (Loop{20, 30, 1}));
    tickAt(29.95);
    EXPECT_EQ(player.position, 29.95);
    ASSERT_TRUE(player.finishLoopPass());
    EXPECT_EQ(player.position, 20);
    EXPECT_EQ(w.replayok, 2);

    w.Timer5_Timer();
    EXPECT_TRUE(w.Label5->isHidden());
    EXPECT_TRUE(w.P622->isHidden());
}

TEST_F(RepeatEngineTest, FirstStartWithoutSettingsRepeatsAndTheFirstF4SwitchesItOff)
{
    player.length = 30;
    Form1& w = start(makeTutorial("lesson", recordsAt({"10", "20"})));
    EXPECT_TRUE(w.replaymode);
    EXPECT_TRUE(w.partreplay->isChecked());
    EXPECT_TRUE(w.re5->isChecked());
    EXPECT_TRUE(w.P6->isHidden());
    EXPECT_EQ(w.Label5->text(), "1");
    w.Timer3_Timer();
    EXPECT_EQ(player.loop, (Loop{0, 10, 4}));
    for (int pass = 2; pass <= 5; ++pass) {
        ASSERT_TRUE(player.finishLoopPass());
        EXPECT_EQ(w.Label5->text(), QString::number(pass));
    }
    EXPECT_FALSE(player.finishLoopPass());

    w.partreplay->trigger();
    EXPECT_FALSE(w.replaymode);
    EXPECT_FALSE(w.partreplay->isChecked());
    EXPECT_FALSE(w.P6->isHidden());
}

TEST_F(RepeatEngineTest, EndlessCountWrapsAfter4800)
{
    Form1& w = startTutorial(recordsAt({"10", "20"}), true, 5001);
    EXPECT_TRUE(w.re10w->isChecked());
    EXPECT_EQ(player.loop, (Loop{0, 10, 5000}));
    w.replayok = 4799;
    ASSERT_TRUE(player.finishLoopPass());
    EXPECT_EQ(w.Label5->text(), "4800");
    EXPECT_EQ(player.loop, (Loop{0, 10, 201}));
    ASSERT_TRUE(player.finishLoopPass());
    EXPECT_EQ(w.replayok, 0);
    EXPECT_EQ(w.Label5->text(), "0");
    EXPECT_EQ(player.loop, (Loop{0, 10, 5001}));  // plays left again after the wrap
    ASSERT_TRUE(player.finishLoopPass());
    EXPECT_EQ(w.replayok, 1);
    EXPECT_EQ(w.NowLine2, 10);
}

// Each repeat-count item sets the count its caption names, and only it is checked then.
TEST_F(RepeatEngineTest, EachRepeatCountItemSetsTheCountItsCaptionNames)
{
    Form1& w = start();
    const QList<QAction*> items = w.replaysetnum->actions();
    ASSERT_EQ(items.size(), 16);
    for (QAction* item : items) {
        const QString named = QString(item->text()).remove("每段重复").remove("次");
        const int count = named == "无限" ? kEndlessRepeatCount : named.toInt();
        item->trigger();
        EXPECT_EQ(w.replaynumber, count) << item->objectName().toStdString();
        for (QAction* other : items) EXPECT_EQ(other->isChecked(), other == item);
    }
}

TEST_F(RepeatEngineTest, WithRepeatOffThePointMovesOneRecordPerTick)
{
    Form1& w = startTutorial(recordsAt({"10", "20", "25"}), false, 5);
    EXPECT_FALSE(w.replaymode);
    const double ends[] = {20, 25, 30, 30};
    for (double end : ends) {
        tickAt(27);
        EXPECT_EQ(w.NowLine2, end);
        EXPECT_EQ(player.position, 27);
        EXPECT_EQ(player.loop, std::nullopt);
    }
}

TEST_F(RepeatEngineTest, ALoweredCountEndsTheRunningRepetitions)
{
    Form1& w = startTutorial(recordsAt({"10", "20"}), true, 5);
    for (int pass = 0; pass < 3; ++pass) ASSERT_TRUE(player.finishLoopPass());
    EXPECT_EQ(w.replayok, 4);
    w.re2->trigger();
    EXPECT_EQ(w.replaynumber, 2);
    EXPECT_TRUE(w.re2->isChecked());
    EXPECT_FALSE(w.re5->isChecked());
    EXPECT_EQ(player.loop, std::nullopt);
    tickAt(10);
    EXPECT_EQ(w.NowLine2, 20);
    EXPECT_EQ(w.replayok, 1);
}

TEST_F(RepeatEngineTest, RepeatOnDuringTheLastSegmentRepeatsThePreviousOne)
{
    Form1& w = startTutorial(recordsAt({"10", "20"}), false, 3);
    tickAt(15);
    tickAt(25);
    EXPECT_EQ(w.allnowline, 2);
    w.partreplay->trigger();
    EXPECT_TRUE(w.replaymode);
    EXPECT_TRUE(w.userRM);
    EXPECT_TRUE(w.partreplay->isChecked());
    EXPECT_EQ(w.allnowline, 1);
    EXPECT_EQ(w.NowLine1, 10);
    EXPECT_EQ(w.NowLine2, 20);
    EXPECT_EQ(w.replayok, 1);
    // Past the end the player's loop cannot catch the position: the tick sends it back.
    tickAt(25);
    EXPECT_EQ(player.position, 10);
    EXPECT_EQ(w.replayok, 2);
    EXPECT_EQ(player.loop, (Loop{10, 20, 1}));

    w.partreplay->trigger();
    EXPECT_FALSE(w.replaymode);
    EXPECT_FALSE(w.userRM);
    EXPECT_FALSE(w.P6->isHidden());
    EXPECT_TRUE(w.P62->isHidden());
}

// Next and Previous step by segment from the first tick of a start or a resume: the length is
// taken as soon as the player reports it.
TEST_F(RepeatEngineTest, TheLengthIsTakenAsSoonAsThePlayerKnowsIt)
{
    writeFile("system.txt", "replaymode:False\r\n");
    player.length = 30;
    Form1& w = start(makeTutorial("lesson", recordsAt({"10", "20"})));
    w.Timer3_Timer();
    EXPECT_EQ(w.SongLen, 30);
    EXPECT_EQ(w.sl2, "0:30");
    w.P4_Click();
    EXPECT_EQ(w.NowLine2, 20);
    EXPECT_EQ(player.position, 10);

    // Resuming takes it at once, and with it the full screen the learner asked for.
    w.OpenFullScr = true;
    w.pausenum_Click();
    w.playnum_Click();
    EXPECT_EQ(w.SongLen, 30);
    EXPECT_TRUE(player.fullScreen);
    w.P4_Click();
    EXPECT_EQ(w.NowLine2, 30);
    EXPECT_EQ(player.position, 20);

    // Until a slow player knows the length, the tick counts the position.
    player.setFullScreen(false);
    w.pausenum_Click();
    player.length = 0;
    w.playnum_Click();
    for (int tick = 0; tick < 50; ++tick) w.Timer3_Timer();
    EXPECT_EQ(w.SongLen, 0);
    EXPECT_NEAR(w.SongDo, 5, 1e-9);
    player.length = 30;
    w.Timer3_Timer();
    EXPECT_EQ(w.SongLen, 30);
    EXPECT_TRUE(player.fullScreen);
}

// A player that knows the length late: the counted position ends the early segments.
TEST_F(RepeatEngineTest, EarlyRecordEndsTheFirstSegmentByTheCountedPosition)
{
    writeFile("system.txt", "replaymode:False\r\n");
    Form1& w = start(makeTutorial("lesson", recordsAt({"2.5", "20"})));
    for (int tick = 0; tick < 24; ++tick) w.Timer3_Timer();
    EXPECT_EQ(w.NowLine2, 2.5);
    w.Timer3_Timer();
    EXPECT_EQ(w.SongLen, 0);
    EXPECT_EQ(w.NowLine2, 20);
    EXPECT_EQ(w.nowPlayNow, "/20");
}

TEST_F(RepeatEngineTest, BeforeTheLengthIsKnownThePlayerCatchesTheEnd)
{
    writeFile("system.txt", "replaymode:True\r\nrepnumber:2\r\n");
    Form1& w = start(makeTutorial("lesson", recordsAt({"2.5", "20"})));
    EXPECT_EQ(w.SongLen, 0);
    for (int tick = 0; tick < 30; ++tick) w.Timer3_Timer();  // counted well past 2.5
    EXPECT_EQ(w.replayok, 1);
    EXPECT_EQ(player.loop, (Loop{0, 2.5, 1}));

    ASSERT_TRUE(player.finishLoopPass());
    EXPECT_EQ(w.replayok, 2);
    EXPECT_EQ(w.Label5->text(), "2");
    w.Timer3_Timer();  // the plays are done: the counted position moves on
    EXPECT_EQ(w.NowLine2, 20);
    EXPECT_EQ(player.loop, (Loop{2.5, 20, 1}));
}

TEST_F(RepeatEngineTest, TheLoopFollowsTheCurrentSegmentCountAndMode)
{
    Form1& w = startTutorial(recordsAt({"10", "20", "30"}), true, 3, 40);
    EXPECT_EQ(player.loop, (Loop{0, 10, 2}));
    w.P62_Click();
    EXPECT_EQ(player.loop, std::nullopt);
    w.P6_Click();
    EXPECT_EQ(player.loop, (Loop{0, 10, 2}));
    ASSERT_TRUE(player.finishLoopPass());
    w.re5->trigger();
    EXPECT_EQ(player.loop, (Loop{0, 10, 3}));

    w.P4_Click();
    EXPECT_EQ(player.loop, (Loop{10, 20, 4}));
    EXPECT_EQ(player.position, 10);
    w.P4_Click();
    w.P1_Click();
    EXPECT_EQ(player.loop, (Loop{10, 20, 4}));
    w.leftlist_DblClick(2);
    EXPECT_EQ(player.loop, (Loop{20, 30, 4}));
    EXPECT_EQ(player.position, 20);

    w.partreplay->trigger();
    EXPECT_EQ(player.loop, std::nullopt);
    emit player.segmentLooped();  // one already on its way counts for nothing now
    EXPECT_EQ(w.replayok, 1);
    EXPECT_EQ(player.loop, std::nullopt);
}

TEST_F(RepeatEngineTest, OneRecordSwitchesRepeatOff)
{
    Form1& w = startTutorial(recordsAt({"10"}), true, 3);
    EXPECT_FALSE(w.replaymode);
    EXPECT_FALSE(w.userRM);
    EXPECT_FALSE(w.partreplay->isChecked());
    EXPECT_EQ(player.loop, std::nullopt);
}

TEST_F(RepeatEngineTest, PositionPanelShowsTheTutorialPosition)
{
    Form1& w = startTutorial(recordsAt({"10", "20"}), false, 3, 40);
    tickAt(12.3);  // the first reading of a position shows nothing yet
    tickAt(12.3);
    EXPECT_EQ(w.panelText("sbr1Msg1"), "0:12.30000 / 0:40");
}

TEST_F(RepeatEngineTest, PassingThe28thRecordTurnsThePage)
{
    QByteArray records;
    for (int i = 1; i <= 30; ++i) {
        const QByteArray s = QByteArray::number(i);
        records += gbkRecord("Part:", ("0:" + s + "/" + s).constData());
    }
    Form1& w = startTutorial(records + "\r\n", false, 3, 40);
    for (int i = 1; i <= 27; ++i) tickAt(i);
    EXPECT_EQ(w.PartPage, 2);
    EXPECT_EQ(w.nowPage1InAll, 27);
    EXPECT_EQ(w.leftlist[0]->text(), "Part:028┇0:28/28");
    EXPECT_EQ(w.leftlist[0]->foreColor(), QColor(0, 255, 0));
    EXPECT_TRUE(w.Label3->isEnabled());
    EXPECT_EQ(w.Label3->toolTip(), "1");
}

}  // namespace
