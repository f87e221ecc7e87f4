// Form1 bodies: speed and volume.
#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/media_player.h"
#include "playback/speed_steps.h"

namespace {

// Neither fixed speed is in effect after a step.
void untickFixedSpeeds(Form1& w)
{
    w.lowspeed40->setChecked(false);
    w.goodspeed->setChecked(false);
}

}  // namespace

void Form1::showSpeed()
{
    // Going through showSpeedMessage rather than showMessage lets the text also say that this
    // speed change ended the ladder.
    showSpeedMessage(tr("播放速度:") + QString::number(speedPercent(playspeed)) + "%");
}

void Form1::showVolume()
{
    showMessage(tr("音量：") + QString::number(volum) + "%");
}

// The guards look at the speed before the step, so it may end just past 2.0 or 0.2.
void Form1::addspeednum_Click()
{
    // Runs before the guard, so even a refused step turns the speed ladder off.
    learnerTakesSpeed();
    if (playspeed > kFasterStopsAbove) {
        // At the limit the empty text shows nothing, unless the ladder was just ended; then that
        // alone is announced and its flag cleared.
        showSpeedMessage({});
        return;
    }
    playspeed = steppedSpeed(playspeed, kSpeedStep);
    player.setRate(playspeed);
    showSpeed();
    if (playspeed >= 1.0) {
        untickFixedSpeeds(*this);
        P5->show();
    }
}

void Form1::lownum_Click()
{
    learnerTakesSpeed();
    if (playspeed < kSlowerStopsBelow) {
        showSpeedMessage({});
        return;
    }
    playspeed = steppedSpeed(playspeed, -kSpeedStep);
    player.setRate(playspeed);
    showSpeed();
    if (playspeed < 1.0) {
        untickFixedSpeeds(*this);
        P5->hide();
    }
}

void Form1::lowspeed40_Click()
{
    learnerTakesSpeed();
    // Acts as a toggle: any speed below 1.0, say 0.8 reached by steps, goes back to normal instead
    // of to 0.5.
    if (playspeed < 1.0) {
        goodspeed_Click();
        return;
    }
    playspeed = 0.5;
    lowspeed40->setChecked(true);
    goodspeed->setChecked(false);
    P5->hide();
    player.setRate(playspeed);
    showSpeedMessage(tr("播放速度降为50%"));
}

void Form1::goodspeed_Click()
{
    // Coming from lowspeed40_Click the ladder is already off, so this returns early and leaves the
    // flag set for the message below.
    learnerTakesSpeed();
    // The counted position starts again from the player's real one.
    if (isplaying) SongDo = player.currentPosition();
    playspeed = 1.0;
    lowspeed40->setChecked(false);
    goodspeed->setChecked(true);
    P5->show();
    player.setRate(playspeed);
    showSpeedMessage(tr("播放速度已设为正常速度"));
}

void Form1::valadd_Click()
{
    player.setVolume(player.volume() + 5);
    // Read back from the player, so the caption and the ticks follow the volume it reports rather
    // than the one requested.
    volum = player.volume();
    showVolume();
    if (volum == 100)
        val100->setChecked(true);
    else if (volum > 0)
        val000->setChecked(false);
}

void Form1::valjjj_Click()
{
    player.setVolume(player.volume() - 5);
    volum = player.volume();
    showVolume();
    if (volum == 0) {
        val100->setChecked(false);
        val000->setChecked(true);
    } else if (volum < 100) {
        // Mirrors valadd_Click: dropping from 100 to 95 clears the val100 tick.
        val100->setChecked(false);
    }
}

void Form1::val100_Click()
{
    player.setVolume(100);
    volum = player.volume();
    val100->setChecked(true);
    val000->setChecked(false);
    showVolume();
}

void Form1::val000_Click()
{
    player.setVolume(0);
    volum = player.volume();
    val100->setChecked(false);
    val000->setChecked(true);
    showVolume();
}
