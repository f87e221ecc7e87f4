#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "app/main_window.h"
#include "playback/media_player.h"

void Form1::fullscr_Click()
{
    OpenFullScr = true;
    if (isplaying) {
        player.setFullScreen(!player.isFullScreen());
        return;
    }
    showMessage(" ■系统提示：全屏失败，请播放时再全屏！(快捷键F11，双击视频也可).....");
}

// Full screen shows nothing but the video; leaving puts every control back as it was.
void Form1::showPlayerFullScreen(bool on)
{
    if (on == videoOnly) return;
    videoOnly = on;
    if (on) {
        windowedGeometry = geometry();
        windowedPlayerGeometry = WindowsMediaPlayer1->geometry();
        windowedVisible.clear();
        for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child == WindowsMediaPlayer1 || child->isHidden()) continue;
            windowedVisible << child;
            child->hide();
        }
        menuBar()->hide();
        StatusBar1->hide();
        setMinimumSize(0, 0);
        showFullScreen();
        // Without a window manager nothing enlarges the window, so ask for the screen itself.
        setGeometry(screen()->geometry());
        fitPlayerToWindow();
        return;
    }
    showNormal();
    menuBar()->show();
    StatusBar1->show();
    for (QWidget* child : windowedVisible) child->show();
    windowedVisible.clear();
    keepMinimumSize();
    setGeometry(windowedGeometry);
    WindowsMediaPlayer1->setGeometry(windowedPlayerGeometry);
}

void Form1::fitPlayerToWindow()
{
    layout()->activate();
    WindowsMediaPlayer1->setGeometry(client->rect());
}

// The player's double-click: full screen on while playing, and always off again.
void Form1::WindowsMediaPlayer1_DoubleClick()
{
    if (player.isFullScreen())
        player.setFullScreen(false);
    else
        fullscr_Click();
}
