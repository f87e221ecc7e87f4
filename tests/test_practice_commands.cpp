#include "practice_fixture.h"

#include <QDir>
#include <QFileInfo>

#include "input/key_codes.h"
#include "real_input.h"

namespace {

using PracticeCommandsTest = PracticeTest;

// Each accelerator steps its tool through every choice and back to off; the message panel and
// the full-screen echo say what is now set, and the menu shows it.
TEST_F(PracticeCommandsTest, EachAcceleratorStepsItsToolAndSaysWhatIsSet)
{
    struct Case {
        Qt::Key key;
        // A pointer to member, because the table is built before the form exists; w.*c.item later
        // reads the action from the form.
        QAction* Form1::*item;
        QStringList said;
    };
    const Case cases[] = {
        {Qt::Key_F6, &Form1::mirrorview, {"镜像画面：开", "镜像画面：关"}},
        {Qt::Key_F7,
         &Form1::countin,
         {"复读前倒数：1秒", "复读前倒数：2秒", "复读前倒数：3秒", "复读前倒数：5秒",
          "复读前倒数：关"}},
        {Qt::Key_F8,
         &Form1::speedladder,
         {"渐进速度：50→75→100%", "渐进速度：60→80→100%", "渐进速度：75→100%", "渐进速度：关"}},
        {Qt::Key_F9,
         &Form1::buildup,
         {"累加练习：最后两段", "累加练习：最后三段", "累加练习：最后四段", "累加练习：从第一段起",
          "累加练习：关"}},
    };
    Form1& w = startPractice(recordsAt({"5", "10"}), 2, 15);
    ASSERT_TRUE(real_input::showActive(w));
    w.fullscr_Click();
    ASSERT_TRUE(player.fullScreen);
    for (const Case& c : cases) {
        for (const QString& said : c.said) {
            real_input::key(&w, c.key);
            EXPECT_EQ(w.panelText("sbr1Msg2"), said);
            EXPECT_EQ(player.overlay.echo, said);
            QAction* item = w.*c.item;
            // The mirror is a checkable on/off item; the other tools have more settings than that,
            // so their menu text carries the current one.
            if (c.key == Qt::Key_F6)
                EXPECT_EQ(item->isChecked(), said.endsWith("开"));
            else
                EXPECT_TRUE(item->text().startsWith(said + "　　→")) << item->text().toStdString();
        }
    }
    EXPECT_FALSE(player.mirrored);
}

// The remote reaches the same tools: each arrow command starts with →, and →→ stays the
// maximum volume.
TEST_F(PracticeCommandsTest, ArrowCommandsStartingWithRightSetTheTools)
{
    struct Case {
        std::vector<int> arrows;
        QString said;
    };
    constexpr int U = Vk::Up, D = Vk::Down, L = Vk::Left, R = Vk::Right;
    const Case cases[] = {
        {{R, L}, "镜像画面：开"},         {{R, U}, "复读前倒数：1秒"},
        {{R, D}, "渐进速度：50→75→100%"}, {{R, R, R}, "累加练习：最后两段"},
        {{R, R}, "音量：100%"},
    };
    Form1& w = startPractice(recordsAt({"5", "10"}), 2, 15);
    w.keyboardused->setChecked(true);
    w.val000_Click();
    // No case resets a tool, so the mirror set by the first is still on at the end. The panel is
    // read after Enter, with the whole sequence in: →→→ has to give build-up and not the volume of
    // →→.
    for (const Case& c : cases) {
        for (int arrow : c.arrows) w.Form1_KeyDown(arrow);
        w.Form1_KeyDown(Vk::Enter);
        EXPECT_EQ(w.panelText("sbr1Msg2"), c.said);
    }
    EXPECT_TRUE(player.mirrored);
    EXPECT_EQ(player.volumeLevel, 100);
}

// Space, and Enter with nothing typed, end a count-in at once; pausing ends it and stays paused.
TEST_F(PracticeCommandsTest, SpaceOrEnterSkipsTheCountInAndPauseEndsIt)
{
    struct Case {
        const char* what;
        std::function<void(Form1&)> act;
        bool playsOn;
    };
    const Case cases[] = {
        {"Space", [](Form1& w) { real_input::key(&w, Qt::Key_Space); }, true},
        {"Enter",
         [](Form1& w) {
             w.keyboardused->setChecked(true);
             real_input::key(&w, Qt::Key_Return);
         },
         true},
        {"pause", [](Form1& w) { w.pausenum->trigger(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& w = startPractice(recordsAt({"5", "10"}), 2, 15, "[tools]\ncountIn=5\n");
        ASSERT_TRUE(real_input::showActive(w));
        ASSERT_TRUE(runUntil([&] { return w.countInRunning() && w.replayok == 2; }));
        runFor(1);
        c.act(w);
        EXPECT_FALSE(w.countInRunning());
        EXPECT_EQ(player.overlay.countdown, "");
        EXPECT_EQ(player.playing, c.playsOn);
        EXPECT_EQ(w.P2->isHidden(), c.playsOn);
        EXPECT_EQ(player.position, 0);
        EXPECT_EQ(w.replayok, 2) << "the play was counted once, when the segment went back";
    }
}

// Every navigation command ends a running count-in. A step to another segment counts in
// afresh there, for the whole time; a jump within the media plays on at once, and stop rests.
TEST_F(PracticeCommandsTest, NavigationEndsTheCountInAndASegmentStepBeginsItsOwn)
{
    struct Case {
        const char* what;
        std::function<void(Form1&)> act;
        bool countsIn;
        double at;
        bool playsOn;  // the learner's play state once the count-in is over
    };
    const Case cases[] = {
        {"next segment", [](Form1& w) { w.nextmov->trigger(); }, true, 10, true},
        {"previous segment", [](Form1& w) { w.beforemov->trigger(); }, true, 0, true},
        {"a row", [](Form1& w) { w.leftlist_DblClick(0); }, true, 0, true},
        {"5 s back", [](Form1& w) { w.jumpFiveSeconds(false); }, false, 0, true},
        {"stop", [](Form1& w) { w.stopnum->trigger(); }, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& w = startPractice(recordsAt({"5", "10", "15"}), 2, 20, "[tools]\ncountIn=3\n");
        ASSERT_TRUE(runUntil([&] { return w.countInRunning() && w.NowLine1 == 5; }));
        runFor(1);
        c.act(w);
        EXPECT_EQ(w.countInRunning(), c.countsIn);
        EXPECT_EQ(player.overlay.countdown, c.countsIn ? "3" : "");
        EXPECT_EQ(player.playing, c.playsOn && !c.countsIn);
        EXPECT_EQ(player.position, c.at);
        runFor(3.1);
        EXPECT_FALSE(w.countInRunning()) << "nothing of the ended count-in comes back";
        EXPECT_EQ(w.isplaying && w.P2->isHidden(), c.playsOn);
        EXPECT_EQ(player.playing, c.playsOn)
            << "the player goes on with the segment, or rests on the stopped screen";
    }
}

// A manual speed command switches the ladder off and its message says so; with the ladder off
// the speed commands say what they always said.
TEST_F(PracticeCommandsTest, TheLearnersOwnSpeedEndsTheLadder)
{
    struct Case {
        const char* item;
        bool ladder;
        QString said;
        double rate;
    };
    // Speed steps start from the learner's own 1.0 and not the ladder's 0.5: one step up gives
    // 1.035, not 0.535. The panel shows whole percents, so 1.035 reads 103% and 0.965 reads 96%.
    const Case cases[] = {
        {"addspeednum", true, "播放速度:103%，渐进速度：关", 1.035},
        {"lownum", true, "播放速度:96%，渐进速度：关", 0.965},
        {"lowspeed40", true, "播放速度降为50%，渐进速度：关", 0.5},
        {"goodspeed", true, "播放速度已设为正常速度，渐进速度：关", 1.0},
        {"addspeednum", false, "播放速度:103%", 1.035},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Form1& w = startPractice(recordsAt({"5", "10"}), 3, 15,
                                 c.ladder ? "[tools]\nspeedLadder=50,75,100\n" : "");
        EXPECT_EQ(player.rate, c.ladder ? 0.5 : 1.0);
        w.findChild<QAction*>(c.item)->trigger();
        EXPECT_EQ(w.panelText("sbr1Msg2"), c.said);
        EXPECT_DOUBLE_EQ(player.rate, c.rate);
        EXPECT_DOUBLE_EQ(w.playspeed, c.rate);
        EXPECT_EQ(w.practice.ladder, 0);
        EXPECT_EQ(w.Label5->text(), "1");
        EXPECT_TRUE(w.speedladder->text().startsWith("渐进速度：关"));
        // A ladder still running would take play 2 to its 75% step.
        ASSERT_TRUE(runUntil([&] { return w.replayok == 2; }));
        EXPECT_DOUBLE_EQ(player.rate, c.rate) << "the next play keeps the learner's speed";
    }
}

// Off, the ladder gives the player back the learner's own speed, whatever it was.
TEST_F(PracticeCommandsTest, TheLadderGivesBackTheLearnersSpeed)
{
    Form1& w = startPractice(recordsAt({"5", "10"}), 2, 15);
    w.lowspeed40->trigger();
    // Each press picks the next ladder, 50-75-100, 60-80-100, then 75-100, and play 1 runs at its
    // first step.
    for (const double rate : {0.5, 0.6, 0.75}) {
        w.speedladder->trigger();
        EXPECT_EQ(player.rate, rate);
    }
    // The fourth press switches the ladder off. The rate returns to the learner's 0.5 instead of
    // staying at 0.75 or going to 1.0.
    w.speedladder->trigger();
    EXPECT_EQ(player.rate, 0.5);
    EXPECT_EQ(w.playspeed, 0.5);
}

}  // namespace
