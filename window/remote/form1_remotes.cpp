// Form1 bodies: what the remotes ask of the window: the media-player bus; a gamepad and a clicker
// send keys, which the command table gives their commands.
#include <QFileInfo>
#include <QUrl>

#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/media_player.h"
#include "remote/remote_state.h"

namespace {

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

}  // namespace

RemoteState Form1::remoteState() const
{
    RemoteState state;
    state.playbackStatus = playbackStatusOf(isplaying, !P2->isHidden(), countInRunning());
    state.loopStatus = loopStatusOf(folderListActive(), replaymode);
    state.rate = playedRate();
    state.volume = levelOf(volum);
    // Whether there is something to play, playing or not. Play with nothing to play would open
    // the library, which nobody across the room can answer.
    state.canPlay = isplaying || !nowplayfile.isEmpty() || !nowPlayfile2.isEmpty();
    state.canGoNext = state.canGoPrevious = remoteCanStep();
    if (!isplaying) return state;
    state.trackId = trackIdOf(nowplayfile);
    state.title = fileNameOf(nowplayfile);
    state.url = QUrl::fromLocalFile(nowplayfile).toString(QUrl::FullyEncoded);
    state.length = remoteLength();
    state.position = player.currentPosition();
    state.canPause = true;
    state.canSeek = state.length > 0;
    return state;
}

bool Form1::remoteCanStep() const
{
    return isplaying || folderListActive();
}

// The tick takes the length a moment after the start; the player may know it already.
double Form1::remoteLength() const
{
    return SongLen > 0 ? SongLen : player.duration();
}

// In a tutorial the segment steps, in a folder list the file steps; elsewhere the segment
// steps themselves fall back to the 5 s jumps.
void Form1::remoteNext()
{
    if (!remoteCanStep()) return;
    if (folderListActive())
        nextsong_Click();
    else
        P4_Click();
}

void Form1::remotePrevious()
{
    if (!remoteCanStep()) return;
    if (folderListActive())
        backsong_Click();
    else
        P1_Click();
}

// A count-in is a pause to the bus, so Play ends it as Space does.
void Form1::remotePlay()
{
    if (countInRunning()) {
        endCountIn(true);
        return;
    }
    if (P2->isHidden()) return;
    if (!isplaying && !QFileInfo(nowplayfile).isFile() && !QFileInfo(nowPlayfile2).isFile()) return;
    playnum_Click();
}

void Form1::remotePause()
{
    if (isplaying && P2->isHidden()) pausenum_Click();
}

void Form1::remotePlayPause()
{
    if (isplaying && P2->isHidden() && !countInRunning())
        pausenum_Click();
    else
        remotePlay();
}

void Form1::remoteStop()
{
    if (isplaying) P3_Click();
}

void Form1::remoteSeekTo(double seconds)
{
    if (remoteLength() > 0) seekTo(seconds);
}

// Normal speed keeps its own command, which also takes the position afresh; every other speed
// ticks the menu items and shows the picture the way the steps do.
void Form1::remoteSetSpeed(double speed)
{
    learnerTakesSpeed();
    if (speed == 1.0) {
        goodspeed_Click();
        return;
    }
    playspeed = speed;
    player.setRate(playspeed);
    lowspeed40->setChecked(speed == 0.5);
    goodspeed->setChecked(false);
    P5->setVisible(speed >= 1.0);
    showSpeed();
}

void Form1::remoteSetVolume(int volume)
{
    player.setVolume(volume);
    volum = player.volume();
    val100->setChecked(volum == 100);
    val000->setChecked(volum == 0);
    showVolume();
}

void Form1::remoteSetLoopStatus(const QString& status)
{
    const std::optional<bool> repeat = repeatModeForLoopStatus(status, folderListActive());
    if (repeat && *repeat != partreplay->isChecked()) partreplay_Click();
}

void Form1::raiseWindow()
{
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}
