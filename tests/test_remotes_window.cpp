/*
 * Drives the main window Form1 from outside its own controls: with real key events, with the calls
 * a remote client makes, and with keys sent through KeyInjector. A test starts a window from one
 * of the fixtures, issues commands, then compares the window's fields and widgets, the snapshot
 * returned by remoteState() and what the fake player was told. The window and the fake player
 * share the playback state, so many checks read both sides of one command. Steps within a test
 * build on each other: an expectation usually depends on the segment, the play count and the pause
 * state left by the lines before it.
 */
#include "folder_list_fixture.h"
#include "practice_fixture.h"
#include "tutorial_fixture.h"

#include <QDialog>
#include <QTimer>

#include "app/click_label.h"
#include "input/arrow_commands.h"
#include "real_input.h"
#include "remote/key_injector.h"
#include "remote/remote_state.h"
#include "wait_until.h"

namespace {

using RemotesTest = TutorialTest;

// Pause is read from the picture P2, which is shown while paused, so this checks what the learner
// sees rather than a flag or the player.
bool paused(const Form1& w)
{
    return !w.P2->isHidden();
}

// Page keys step segments even though the keyboard control item is unchecked. Records at 10, 20
// and 30 give the segments 0-10, 10-20, 20-30 and 30-40, so the first PageDown lands on 10 with
// the end NowLine2 at 20.
TEST_F(RemotesTest, ClickerKeysWorkWithKeyboardControlOff)
{
    Form1& w = startTutorial(recordsAt({"10", "20", "30"}), false, 3, 40);
    ASSERT_FALSE(w.keyboardused->isChecked());
    ASSERT_TRUE(real_input::showActive(w));

    real_input::key(&w, Qt::Key_PageDown);
    EXPECT_EQ(player.position, 10);
    EXPECT_EQ(w.NowLine2, 20);
    real_input::key(&w, Qt::Key_PageDown);
    EXPECT_EQ(w.NowLine2, 30);
    real_input::key(&w, Qt::Key_PageUp);
    EXPECT_EQ(player.position, 10);
    EXPECT_EQ(w.NowLine2, 20);

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool pausedAfter;
    };
    // The rows run in order on one window, each starting from the pause state the row before it
    // left: F5 pauses and resumes, B pauses and Shift+B resumes. The period key comes last so that
    // it meets a playing window. NowLine2 stays at 20 throughout, since none of these keys may
    // change the segment.
    const Case presses[] = {
        {Qt::Key_F5, {}, true},      {Qt::Key_F5, {}, false},
        {Qt::Key_B, {}, true},       {Qt::Key_B, Qt::ShiftModifier, false},
        {Qt::Key_Period, {}, false},  // left to the frame step: nothing while playing
    };
    for (const Case& c : presses) {
        real_input::key(&w, c.key, c.modifiers);
        EXPECT_EQ(paused(w), c.pausedAfter) << std::hex << c.key;
        EXPECT_EQ(w.NowLine2, 20) << std::hex << c.key;
    }
}

// Repeat mode is on here, so a step must also move the player's loop. Next, Next, Previous goes
// 10, 20 and back to 10, and the loop ends as 10-20 with 2 jumps: a count of 3 is one play plus
// two jumps back.
TEST_F(RemotesTest, NextAndPreviousStepSegmentsInATutorial)
{
    Form1& w = startTutorial(recordsAt({"10", "20", "30"}), true, 3, 40);
    w.remoteNext();
    EXPECT_EQ(player.position, 10);
    EXPECT_EQ(w.NowLine1, 10);
    EXPECT_EQ(w.NowLine2, 20);
    w.remoteNext();
    w.remotePrevious();
    EXPECT_EQ(player.position, 10);
    EXPECT_EQ(w.NowLine2, 20);
    EXPECT_EQ(player.loop, (FakePlayer::Loop{10, 20, 2}));
}

TEST_F(RemotesTest, NextAndPreviousJumpFiveSecondsInOtherMedia)
{
    // The length is set before the file starts because the loop below ticks until SongLen is no
    // longer zero.
    player.length = 60;
    Form1& w = start(writeFile("clip.mp4", "x"));
    while (w.SongLen == 0) w.Timer6_Timer();
    player.position = 20;
    w.remoteNext();
    // Without segments a step is relative to the position: 20 + 5 = 25, then two steps back give
    // 15.
    EXPECT_EQ(player.position, 25);
    w.remotePrevious();
    w.remotePrevious();
    EXPECT_EQ(player.position, 15);
}

TEST_F(RemotesTest, NothingToStepOrPlayWhileStoppedDoesNothing)
{
    Form1& w = start();
    const RemoteState state = w.remoteState();
    EXPECT_EQ(state.playbackStatus, "Stopped");
    EXPECT_EQ(state.trackId, kNoTrack);
    EXPECT_FALSE(state.canPlay || state.canPause || state.canSeek || state.canGoNext);
    // The snapshot is taken after the start, so the commands the start itself sent do not count;
    // the calls below must add none.
    const QStringList commands = player.commands;
    w.remotePlay();
    w.remotePlayPause();
    w.remoteNext();
    w.remoteStop();
    w.remoteSeekTo(3);
    // Play with nothing to play would have opened the library, which no one across the room
    // can answer.
    EXPECT_EQ(dialogs.modalRuns, 0);
    EXPECT_EQ(player.commands, commands);
}

TEST_F(RemotesTest, PlayPauseAndStopFollowThePlayPicture)
{
    Form1& w = startTutorial(recordsAt({"10", "20"}), false, 3, 40);
    EXPECT_EQ(w.remoteState().playbackStatus, "Playing");
    w.remotePlay();  // already playing: no resume message, no restart
    EXPECT_NE(w.panelText("sbr1Msg2"), "播放继续");
    w.remotePause();
    EXPECT_EQ(w.remoteState().playbackStatus, "Paused");
    // A second Pause must leave the window paused; a toggle would resume it here.
    w.remotePause();
    EXPECT_TRUE(paused(w));
    w.remotePlayPause();
    EXPECT_EQ(w.remoteState().playbackStatus, "Playing");
    w.remoteStop();
    EXPECT_EQ(w.remoteState().playbackStatus, "Stopped");
    // After Stop the same file can be played again from the start.
    EXPECT_TRUE(w.remoteState().canPlay);
    w.remotePlay();
    EXPECT_EQ(w.remoteState().playbackStatus, "Playing");
}

// What the item allows, whether it plays or not: a client shows its buttons by these.
TEST_F(RemotesTest, CanPlayAndCanPauseHoldWhetherPlayingOrPaused)
{
    Form1& w = startTutorial(recordsAt({"10", "20"}), false, 3, 40);
    // The order reaches both states twice: Pause, Play, then PlayPause once to pause and once to
    // resume. Both abilities are read after each call.
    for (void (Form1::*command)() : {&Form1::remotePause, &Form1::remotePlay,
                                     &Form1::remotePlayPause, &Form1::remotePlayPause}) {
        (w.*command)();
        const RemoteState state = w.remoteState();
        EXPECT_TRUE(state.canPlay) << state.playbackStatus.toStdString();
        EXPECT_TRUE(state.canPause) << state.playbackStatus.toStdString();
    }
}

// A count of 3 with repeat on reads as "Track", and with repeat off as "None". Names are matched
// exactly, so "track" in lower case is refused like an empty one.
TEST_F(RemotesTest, LoopStatusIsTheRepeatModeAndSwitchesItAsF4Does)
{
    Form1& w = startTutorial(recordsAt({"10", "20", "30"}), true, 3, 40);
    EXPECT_EQ(w.remoteState().loopStatus, "Track");
    w.remoteSetLoopStatus("None");
    EXPECT_FALSE(w.partreplay->isChecked());
    EXPECT_FALSE(w.userRM);
    EXPECT_EQ(w.remoteState().loopStatus, "None");
    // Nothing but a folder list loops as a list; a status that is none changes nothing.
    for (const char* refused : {"Playlist", "track", ""}) {
        w.remoteSetLoopStatus(refused);
        EXPECT_EQ(w.remoteState().loopStatus, "None") << refused;
    }
    w.remoteSetLoopStatus("Track");
    EXPECT_TRUE(w.partreplay->isChecked());
    EXPECT_TRUE(w.userRM);
    EXPECT_EQ(player.loop, (FakePlayer::Loop{0, 10, 2}));  // the segment playing starts over
    // Asking for the mode already set must not switch it off, as a plain toggle would.
    w.remoteSetLoopStatus("Track");
    EXPECT_TRUE(w.partreplay->isChecked());
}

using RemotesPracticeTest = PracticeTest;

// The rate a client reads is the speed played: each step of the ladder, then the learner's own.
TEST_F(RemotesPracticeTest, TheRateFollowsTheSpeedLadder)
{
    // Three steps and a count of 3 give each step one play. The list starts with the rate of the
    // play already running, 0.5.
    Form1& w = startPractice(recordsAt({"5", "8"}), 3, 10, "[tools]\nspeedLadder=50,75,100\n");
    QList<double> rates{w.remoteState().rate};
    int play = w.replayok;
    // One rate is added for each change of the play counter. It is added before the end test, so
    // the first play of the segment starting at 5 is still recorded: its counter goes from 3 back
    // to 1, which gives the fourth entry.
    ASSERT_TRUE(runUntil([&] {
        if (w.replayok != play) {
            play = w.replayok;
            rates << w.remoteState().rate;
        }
        return w.NowLine1 == 5;
    }));
    EXPECT_EQ(rates, (QList<double>{0.5, 0.75, 1.0, 0.5}));  // the next segment starts over
    w.addspeednum_Click();  // the learner's own speed ends the ladder
    EXPECT_DOUBLE_EQ(w.remoteState().rate, w.playspeed);
    EXPECT_DOUBLE_EQ(w.remoteState().rate, player.rate);
}

// The first frame held through a count-in stands still, as in a pause: Play and PlayPause end
// it as Space does, and Pause makes it a pause of the learner's.
TEST_F(RemotesPracticeTest, ACountInIsAPauseThatPlayEnds)
{
    Form1& w = startPractice(recordsAt({"10", "20"}), 2, 30, "[tools]\ncountIn=3\n");
    // The opening counts in first, then each jump back.
    for (void (Form1::*command)() : {&Form1::remotePlayPause, &Form1::remotePlay}) {
        ASSERT_TRUE(runUntil([&] { return w.countInRunning(); }));
        EXPECT_EQ(w.remoteState().playbackStatus, "Paused");
        EXPECT_TRUE(w.remoteState().canPlay);
        (w.*command)();
        EXPECT_FALSE(w.countInRunning());
        EXPECT_TRUE(player.playing);
        EXPECT_EQ(w.remoteState().playbackStatus, "Playing");
    }
    // With two plays a segment there is one jump back in each, so this third count-in comes in the
    // segment 10-20, after the loop above has ended the opening one and the one in 0-10.
    ASSERT_TRUE(runUntil([&] { return w.countInRunning(); }));
    w.remotePause();
    EXPECT_FALSE(w.countInRunning());
    EXPECT_FALSE(player.playing);
    EXPECT_TRUE(paused(w));
    EXPECT_EQ(w.remoteState().playbackStatus, "Paused");
}

// Even "None" and "Track" leave a folder list reading as "Playlist", and replaymode must stay off,
// since a file of the list has no segment to repeat.
TEST_F(FolderListTest, AFolderListLoopsAsAPlaylistWhateverAClientAsks)
{
    Form1& w = playList("|a.mp3|b.mp3");
    EXPECT_EQ(w.remoteState().loopStatus, "Playlist");
    for (const char* asked : {"None", "Track", "Playlist"}) {
        w.remoteSetLoopStatus(asked);
        EXPECT_EQ(w.remoteState().loopStatus, "Playlist") << asked;
        EXPECT_FALSE(w.replaymode) << asked;
    }
}

TEST_F(FolderListTest, NextAndPreviousStepFilesInAFolderList)
{
    Form1& w = playList("|a.mp3|b.mp3|c.mp3");
    EXPECT_TRUE(w.remoteState().canGoNext);
    w.remoteNext();
    EXPECT_TRUE(w.nowplayfile.endsWith("/b.mp3"));
    w.remoteNext();
    w.remotePrevious();
    EXPECT_TRUE(w.nowplayfile.endsWith("/b.mp3"));
}

// Segment indexes count from zero: 25 lies in 20-30, which is index 2. Entering another segment
// starts its plays at 1 and moves the loop and the green row with it.
TEST_F(RemotesTest, ASeekMakesTheSegmentHoldingThePositionCurrent)
{
    Form1& w = startTutorial(recordsAt({"10", "20", "30"}), true, 3, 40);
    tickAt(2);
    w.remoteSeekTo(25);
    EXPECT_EQ(player.position, 25);
    EXPECT_EQ(w.allnowline, 2);
    EXPECT_EQ(w.NowLine1, 20);
    EXPECT_EQ(w.NowLine2, 30);
    EXPECT_EQ(w.replayok, 1);
    EXPECT_EQ(player.loop, (FakePlayer::Loop{20, 30, 2}));
    EXPECT_EQ(w.leftlist[2]->foreColor(), QColor(0, 255, 0));

    // The last segment runs to the end of the media.
    w.remoteSeekTo(35);
    EXPECT_EQ(w.allnowline, 3);
    EXPECT_EQ(w.NowLine1, 30);
    EXPECT_EQ(w.NowLine2, 40);

    // Within the current segment its plays go on being counted.
    w.remoteSeekTo(12);
    // The counter is set by hand to a value a restart would lose: a seek from 12 to 15 stays in
    // 10-20 and must keep play 2.
    w.replayok = 2;
    w.remoteSeekTo(15);
    EXPECT_EQ(w.replayok, 2);
    EXPECT_EQ(w.NowLine2, 20);

    // The tick then goes on from the new segment, as after a step.
    tickAt(20.05);
    // Play 2 of 3 is running, so passing the end at 20 sends the position back to 10 instead of
    // moving on to 20-30.
    EXPECT_EQ(w.NowLine2, 20);
    EXPECT_EQ(player.position, 10);
}

TEST_F(RemotesTest, ASeekBeyondTheFirstPageTurnsTheListToIt)
{
    QByteArray records;
    // Sixty records one second apart make the zero-based segment index equal to the whole second
    // it starts at.
    for (int i = 1; i <= 60; ++i)
        records += gbkRecord(
            "Part:", ("0:" + QByteArray::number(i) + "/" + QByteArray::number(i)).constData());
    Form1& w = startTutorial(records + "\r\n", false, 3, 100);
    w.remoteSeekTo(30.5);  // in the segment 30-31, whose end is record 30
    EXPECT_EQ(w.allnowline, 30);
    EXPECT_EQ(w.PartPage, 2);
    EXPECT_EQ(w.nowPage1InAll, 27);
    // The row on the page is the segment index less the index of the page's first row: 30 - 27 =
    // 3. On page 1 the two are the same, hence row 5 for 5.5.
    EXPECT_EQ(w.NowLine, 3);
    EXPECT_TRUE(w.leftlist[3]->text().contains("/31")) << w.leftlist[3]->text().toStdString();
    EXPECT_EQ(w.leftlist[3]->foreColor(), QColor(0, 255, 0));
    w.remoteSeekTo(5.5);
    EXPECT_EQ(w.PartPage, 1);
    EXPECT_EQ(w.NowLine, 5);
}

TEST_F(RemotesTest, SpeedFromARemoteTicksTheSpeedItemsLikeTheCommands)
{
    Form1& w = startTutorial(recordsAt({"10", "20"}), false, 3, 40);
    w.remoteSetSpeed(0.5);
    EXPECT_EQ(player.rate, 0.5);
    EXPECT_TRUE(w.lowspeed40->isChecked());
    EXPECT_FALSE(w.goodspeed->isChecked());
    EXPECT_TRUE(w.P5->isHidden());
    EXPECT_EQ(w.panelText("sbr1Msg2"), "播放速度:50%");
    // The slow-motion toggle then returns to normal speed, as after F3.
    w.lowspeed40_Click();
    EXPECT_EQ(w.playspeed, 1.0);

    w.remoteSetSpeed(1.5);
    // 1.5 matches neither the slow nor the normal item, so both must be unchecked, not just the
    // one that was set before.
    EXPECT_FALSE(w.lowspeed40->isChecked() || w.goodspeed->isChecked());
    EXPECT_FALSE(w.P5->isHidden());
    w.remoteSetSpeed(1.0);
    EXPECT_TRUE(w.goodspeed->isChecked());
    EXPECT_EQ(w.panelText("sbr1Msg2"), "播放速度已设为正常速度");
    EXPECT_DOUBLE_EQ(w.remoteState().rate, 1.0);
}

// Only the two ends have an item to tick, so 40 must clear both. The setter takes a percentage
// while the state reports a fraction: 40 reads back as 0.4.
TEST_F(RemotesTest, VolumeFromARemoteTicksTheLimits)
{
    Form1& w = start();
    w.remoteSetVolume(0);
    EXPECT_TRUE(w.val000->isChecked());
    EXPECT_FALSE(w.val100->isChecked());
    w.remoteSetVolume(40);
    EXPECT_FALSE(w.val000->isChecked() || w.val100->isChecked());
    EXPECT_EQ(w.panelText("sbr1Msg2"), "音量：40%");
    EXPECT_DOUBLE_EQ(w.remoteState().volume, 0.4);
    w.remoteSetVolume(100);
    EXPECT_TRUE(w.val100->isChecked());
}

class KeyInjectorTest : public TutorialTest {
protected:
    QWidget other;  // another program's window, which has the focus

    // The other window is shown last so that it takes the activation from the tutorial's window.
    // The checks are EXPECT because a gtest ASSERT returns without a value, which a function
    // returning a reference cannot do.
    Form1& startWithFocusElsewhere()
    {
        Form1& w = startTutorial(recordsAt({"10", "20", "30"}), false, 3, 40);
        w.keyboardused->setChecked(true);
        w.show();
        EXPECT_TRUE(real_input::showActive(other));
        EXPECT_FALSE(w.isActiveWindow());
        return w;
    }

    // Sends the release as well as the press, so no key, Ctrl included, is still held when the
    // next one arrives.
    void click(KeyInjector& keys, QKeyCombination key)
    {
        keys.press(key);
        keys.release(key);
    }
};

// The two arrows only collect a sequence and show the command it names; the step to 10-20 is
// checked after Return.
TEST_F(KeyInjectorTest, ArrowCommandsRunWhileAnotherWindowHasTheFocus)
{
    Form1& w = startWithFocusElsewhere();
    KeyInjector keys(w);
    click(keys, QKeyCombination(Qt::Key_Down));
    click(keys, QKeyCombination(Qt::Key_Down));
    EXPECT_TRUE(w.panelText("sbr1Msg2").startsWith("箭头命令:↓↓ 【下一个段落...】"));
    click(keys, QKeyCombination(Qt::Key_Return));
    EXPECT_EQ(w.NowLine2, 20);
    EXPECT_EQ(player.position, 10);
}

TEST_F(KeyInjectorTest, AMenuAcceleratorRunsItsItem)
{
    Form1& w = startWithFocusElsewhere();
    KeyInjector keys(w);
    click(keys, QKeyCombination(Qt::Key_F3));
    EXPECT_EQ(w.playspeed, 0.5);
    EXPECT_TRUE(w.lowspeed40->isChecked());
}

TEST_F(KeyInjectorTest, CtrlCombinationsPressCtrlFirstAsAKeyboardDoes)
{
    Form1& w = startWithFocusElsewhere();
    // A known starting level makes the step visible: 50 becomes 55.
    player.volumeLevel = 50;
    KeyInjector keys(w);
    click(keys, QKeyCombination(Qt::ControlModifier, Qt::Key_1));
    EXPECT_EQ(player.volumeLevel, 55);
    EXPECT_FALSE(w.pressctrl);  // and released after it
}

TEST_F(KeyInjectorTest, AKeyGoesToTheModalBoxOnTop)
{
    Form1& w = startWithFocusElsewhere();
    KeyInjector keys(w);
    QDialog box(&w);
    bool rejected = false;
    QObject::connect(&box, &QDialog::rejected, [&] { rejected = true; });
    // The timer is started before exec() but fires in the box's own event loop, so the keys are
    // sent while the box is open. Sent before exec(), they would find no modal box.
    QTimer::singleShot(0, [&] {
        click(keys, QKeyCombination(Qt::Key_Down));  // the window's handler must not see it
        click(keys, QKeyCombination(Qt::Key_Escape));
    });
    QTimer::singleShot(5000, &box, &QDialog::accept);  // a failing run still ends
    box.exec();
    EXPECT_TRUE(rejected);
    // An empty sequence shows that the Down key did not pass through the box to the window behind
    // it.
    EXPECT_TRUE(w.keyorder.isEmpty());
}

TEST_F(KeyInjectorTest, AStormOfArrowsHoldsThePendingSequenceToItsBound)
{
    Form1& w = startWithFocusElsewhere();
    KeyInjector keys(w);
    for (int i = 0; i < 1000; ++i) click(keys, QKeyCombination(Qt::Key_Down));
    EXPECT_EQ(w.keyorder.size(), kLongestPendingSequence);
    // Besides the sequence, the text shown must stay bounded too: the limit allows two characters
    // an arrow and 40 for the rest.
    EXPECT_LT(w.panelText("sbr1Msg2").size(), 2 * kLongestPendingSequence + 40);
    // At the bound the sequence can still be edited and ended: Backspace takes off one arrow, and
    // Return clears the remainder, which names no command.
    click(keys, QKeyCombination(Qt::Key_Backspace));
    EXPECT_EQ(w.keyorder.size(), kLongestPendingSequence - 1);
    click(keys, QKeyCombination(Qt::Key_Return));
    EXPECT_TRUE(w.keyorder.isEmpty());
    EXPECT_EQ(w.panelText("sbr1Msg2"), "未知的命令，已清除命令，回车是暂停/播放");
}

}  // namespace
