// Form1 bodies: full screen and the message echo over the video.
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include <utility>

#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/media_player.h"

// The command leaves full screen whenever it is in it; it enters only while media plays, paused
// included, and otherwise keeps the wish for the next item.
void Form1::fullscr_Click()
{
    if (player.isFullScreen()) {
        leaveFullScreen();
        return;
    }
    OpenFullScr = true;
    if (isplaying) {
        player.setFullScreen(true);
        return;
    }
    showMessage(tr(" ■系统提示：全屏失败，请播放时再全屏！(快捷键F11，双击视频也可)....."));
}

// Leaving by the learner's own hand forgets the wish, playing or paused: neither resuming nor
// the length read again brings full screen back, only a new item may.
void Form1::leaveFullScreen()
{
    OpenFullScr = false;
    player.setFullScreen(false);
}

// Full screen is a view of its own: the video is raised over the controls and the window fills
// the screen. No control is hidden or shown, so every command reads the same state as in the
// window, and leaving puts the window back as normal or maximised, where it was. Where no window
// manager fills the screen, the window takes the screen's geometry itself; such a desktop
// maximises nothing either, so the window comes back exactly as large as it was.
void Form1::showPlayerFullScreen(bool on)
{
    if (on == videoOnly) return;
    videoOnly = on;
    if (on) {
        filledScreenItself = !fullScreenSupport->windowManagerFillsScreen();
        windowedMaximized = isMaximized();
        windowedGeometry = windowedMaximized && !filledScreenItself ? normalGeometry() : geometry();
        windowedPlayerGeometry = WindowsMediaPlayer1->geometry();
        WindowsMediaPlayer1->raise();
        menuBar()->hide();
        StatusBar1->hide();
        setMinimumSize(0, 0);
        showFullScreen();
        if (filledScreenItself) {
            setGeometry(screen()->geometry());
            raise();
        }
        fitPlayerToWindow();
    } else {
        echoTimer->stop();
        echoText.clear();
        menuBar()->show();
        StatusBar1->show();
        keepMinimumSize();
        WindowsMediaPlayer1->stackUnder(Pic1);
        WindowsMediaPlayer1->setGeometry(windowedPlayerGeometry);
        if (windowedMaximized) {
            showMaximized();
        } else {
            showNormal();
        }
        if (!windowedMaximized || filledScreenItself) setGeometry(windowedGeometry);
    }
    updateVideoOverlay();
}

void Form1::fitPlayerToWindow()
{
    layout()->activate();
    WindowsMediaPlayer1->setGeometry(client->rect());
}

// Window-state commands act on the window, not on the full-screen view: full screen ends first.
void Form1::leaveFullScreenForWindowCommand()
{
    if (player.isFullScreen()) leaveFullScreen();
}

// A double-click's first click has already played or paused; undo it, so that the pair of
// clicks changes nothing but full screen.
void Form1::WindowsMediaPlayer1_DoubleClick()
{
    if (std::exchange(videoClickPlayedOrPaused, false)) playOrPause();
    fullscr_Click();
}

// Over a full-screen video the status bar cannot be seen: the counter and the latest message
// are drawn over the video instead. A count-in's countdown is drawn in the window too, and
// the segment bar lies over the video either way.
VideoOverlay Form1::videoOverlay() const
{
    VideoOverlay overlay;
    overlay.countdown = countdown;
    if (videoOnly) {
        if (!Label5->isHidden()) overlay.counter = Label5->text();
        overlay.echo = echoText;
    }
    overlay.segmentBar = segmentBarOverlay();
    return overlay;
}

void Form1::updateVideoOverlay()
{
    player.setOverlay(videoOverlay());
}

void Form1::echoMessage(const QString& text)
{
    if (!videoOnly) return;
    echoText = text;
    echoTimer->start();
    updateVideoOverlay();
}

void Form1::echoTimer_Timer()
{
    echoText.clear();
    updateVideoOverlay();
}
