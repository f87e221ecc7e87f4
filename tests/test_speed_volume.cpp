/*
 * Drives the speed and volume commands of the window through their menu actions and compares what
 * each one leaves behind: the window's own value, the value handed to the fake player, the ticks
 * and the panel message. The speed starts at 1.0 and moves in steps of 0.035, with the arithmetic
 * in steppedSpeed and speedPercent, which the last test checks without a window.
 */
#include "form1_fixture.h"

#include "app/click_label.h"
#include "playback/speed_steps.h"

namespace {

QString speedMessage(int percent)
{
    return "播放速度:" + QString::number(percent) + "%";
}

TEST_F(Form1Test, FasterStepsUpUntilJustPastDouble)
{
    Form1& w = start();
    // The percentage is cut, not rounded: 1.035 shows 103. The second step shows 106 because the
    // sum of doubles comes out just under 1.07.
    const int percents[] = {103, 106, 110, 113, 117, 120, 124, 127, 131, 134,
                            138, 141, 145, 148, 152, 155, 159, 162, 166, 169,
                            173, 176, 180, 183, 187, 190, 194, 197, 201};
    for (int percent : percents) {
        w.addspeednum->trigger();
        EXPECT_EQ(w.panelText("sbr1Msg2"), speedMessage(percent));
        EXPECT_EQ(player.rate, w.playspeed);
    }
    EXPECT_NEAR(w.playspeed, 2.015, 1e-9);
    // The limit is tested before the step is taken, so 1.98 could still go up to 2.015. From there
    // a press must do nothing, and the planted text shows that no message was written either.
    w.setMessageText("idle");
    w.addspeednum->trigger();
    EXPECT_NEAR(w.playspeed, 2.015, 1e-9);
    EXPECT_EQ(w.panelText("sbr1Msg2"), "idle");
    EXPECT_FALSE(w.P5->isHidden());
}

TEST_F(Form1Test, SlowerStepsDownUntilJustBelowOneFifth)
{
    Form1& w = start();
    // Ticks the normal speed item first, so that the step below has a tick to clear.
    w.goodspeed->trigger();
    w.lownum->trigger();
    EXPECT_EQ(w.panelText("sbr1Msg2"), speedMessage(96));
    EXPECT_TRUE(w.P5->isHidden());
    EXPECT_FALSE(w.goodspeed->isChecked());
    EXPECT_FALSE(w.lowspeed40->isChecked());
    // 23 presses in all give 1 - 23 x 0.035 = 0.195. After 22 the speed was 0.23, still above one
    // fifth, so one more step was allowed.
    for (int press = 2; press <= 23; ++press) w.lownum->trigger();
    EXPECT_NEAR(w.playspeed, 0.195, 1e-9);
    EXPECT_EQ(w.panelText("sbr1Msg2"), speedMessage(19));
    w.setMessageText("idle");
    w.lownum->trigger();
    EXPECT_NEAR(w.playspeed, 0.195, 1e-9);
    EXPECT_EQ(w.panelText("sbr1Msg2"), "idle");
}

TEST_F(Form1Test, StepsAboveHalfSpeedKeepTheSlowTick)
{
    Form1& w = start();
    w.lowspeed40->trigger();
    w.addspeednum->trigger();
    EXPECT_NEAR(w.playspeed, 0.535, 1e-12);
    EXPECT_EQ(w.panelText("sbr1Msg2"), speedMessage(53));
    EXPECT_TRUE(w.lowspeed40->isChecked());
    EXPECT_TRUE(w.P5->isHidden());
}

TEST_F(Form1Test, StepsThatCancelOutReturnToExactlyNormalSpeed)
{
    Form1& w = start();
    w.goodspeed->trigger();
    w.lownum->trigger();
    w.addspeednum->trigger();
    // Compared exactly, since the step snaps to 1.0. Getting there by steps does not bring back
    // the tick that the first step cleared.
    EXPECT_EQ(w.playspeed, 1.0);
    EXPECT_FALSE(w.goodspeed->isChecked());
    EXPECT_FALSE(w.lowspeed40->isChecked());
    EXPECT_FALSE(w.P5->isHidden());

    // Plain double additions would end at 0.9999999999999999 here.
    for (int press = 0; press < 5; ++press) w.lownum->trigger();
    for (int press = 0; press < 6; ++press) w.addspeednum->trigger();
    w.lownum->trigger();
    EXPECT_EQ(w.playspeed, 1.0);
    EXPECT_EQ(player.rate, 1.0);
    EXPECT_EQ(w.panelText("sbr1Msg2"), speedMessage(100));
}

TEST_F(Form1Test, SlowMotionTogglesWithTheMenuAndThePictures)
{
    Form1& w = start(writeFile("a.wmv", "x"));
    w.lowspeed40->trigger();
    EXPECT_EQ(w.playspeed, 0.5);
    EXPECT_EQ(player.rate, 0.5);
    EXPECT_TRUE(w.lowspeed40->isChecked());
    EXPECT_FALSE(w.goodspeed->isChecked());
    EXPECT_TRUE(w.P5->isHidden());
    EXPECT_EQ(w.panelText("sbr1Msg2"), "播放速度降为50%");

    // Two different positions show which one wins: with a file started, going back to normal speed
    // replaces the counted 10 with the player's 33.5.
    w.SongDo = 10;
    player.position = 33.5;
    w.lowspeed40->trigger();
    EXPECT_EQ(w.playspeed, 1.0);
    EXPECT_EQ(player.rate, 1.0);
    EXPECT_EQ(w.SongDo, 33.5);
    EXPECT_FALSE(w.lowspeed40->isChecked());
    EXPECT_TRUE(w.goodspeed->isChecked());
    EXPECT_FALSE(w.P5->isHidden());
    EXPECT_EQ(w.panelText("sbr1Msg2"), "播放速度已设为正常速度");

    emit w.P5->clicked();
    EXPECT_EQ(w.playspeed, 0.5);
    emit w.P52->clicked();
    EXPECT_EQ(w.playspeed, 1.0);
}

TEST_F(Form1Test, NormalSpeedWhileStoppedKeepsTheCountedPosition)
{
    Form1& w = start();
    // No file was given to start(), so the player's 20 must not replace the counted 4.
    w.SongDo = 4;
    player.position = 20;
    w.goodspeed->trigger();
    EXPECT_EQ(w.SongDo, 4);
    EXPECT_TRUE(w.goodspeed->isChecked());
}

TEST_F(Form1Test, VolumeStepsStopAtTheLimitsTheyReadBack)
{
    Form1& w = start();
    // The rows run in order on one window, each from the volume the row before left: 0 less 5
    // stays 0, then 5 more gives 5.
    const struct {
        QAction* Form1::*item;
        int volume;
        bool max, min;
    } steps[] = {
        {&Form1::valadd, 100, true, false}, {&Form1::valjjj, 95, false, false},
        {&Form1::val000, 0, false, true},   {&Form1::valjjj, 0, false, true},
        {&Form1::valadd, 5, false, false},  {&Form1::val100, 100, true, false},
    };
    for (const auto& step : steps) {
        (w.*step.item)->trigger();
        SCOPED_TRACE((w.*step.item)->objectName().toStdString());
        EXPECT_EQ(player.volumeLevel, step.volume);
        EXPECT_EQ(w.volum, step.volume);
        EXPECT_EQ(w.panelText("sbr1Msg2"), "音量：" + QString::number(step.volume) + "%");
        EXPECT_EQ(w.val100->isChecked(), step.max);
        EXPECT_EQ(w.val000->isChecked(), step.min);
    }
}

TEST(SpeedSteps, OnlyNormalSpeedIsSnapped)
{
    EXPECT_EQ(steppedSpeed(0.965, kSpeedStep), 1.0);
    // Results away from 1.0 keep the rounding error of the plain sum, so the expected values are
    // written as sums and not as 1.07.
    EXPECT_EQ(steppedSpeed(1.0, kSpeedStep), 1.0 + 0.035);
    EXPECT_EQ(steppedSpeed(1.0 + 0.035, kSpeedStep), 1.0 + 0.035 + 0.035);
    EXPECT_EQ(speedPercent(1.0 + 0.035 + 0.035), 106);
    EXPECT_EQ(speedPercent(0.5), 50);
}

}  // namespace
