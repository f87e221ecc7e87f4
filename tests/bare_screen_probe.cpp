// Full screen on an X server with no window manager, as on a TV box started with xinit: real
// X input from xdotool on the real window over the real player. Nothing else fills the screen
// there, so the program must do it itself, and put the window back on leaving.
//
//   bare_screen_probe <demo tutorial video> <full-screen picture.png>
#include <QApplication>
#include <QFileInfo>
#include <QScreen>

#include <cstdio>

#include "app/main_window.h"
#include "playback/mpv_player.h"
#include "wait_until.h"

#include "window_probe.h"

using namespace window_probe;

namespace {

QString pointerTo(const QWidget* widget)
{
    const QPoint p = widget->mapToGlobal(widget->rect().center());
    return QString("xdotool mousemove %1 %2").arg(p.x()).arg(p.y());
}

// The whole screen holds the video: the window, the player and what the screen shows.
bool fillsTheScreen(const Form1& w, const MpvPlayer& player)
{
    const QRect screen = w.screen()->geometry();
    return player.isFullScreen() && w.geometry() == screen && w.frameGeometry() == screen
        && w.WindowsMediaPlayer1->size() == screen.size();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!calledAsUsageSays(argc, "bare_screen_probe <demo video> <full-screen.png>")) return 2;
    ProbeApplication app(argc, argv);
    const QFileInfo demo(QString::fromLocal8Bit(argv[1]));

    const DemoProgramFolder programDir(
        demo.absoluteFilePath(),
        "vol:0\r\nplayspeed:1\r\nreplaymode:True\r\nrepnumber:5\r\nkeycontrol:True\r\n");
    RealWindow window;
    if (!window.start(programDir.path(), programDir.video)) return 1;
    Form1& w = *window.form;
    MpvPlayer& player = window.player;
    const QRect windowed = w.geometry();
    check(windowed != w.screen()->geometry(), "the window starts smaller than the screen");
    check(!w.fullScreenSupport->windowManagerFillsScreen(), "no window manager fills the screen");

    // Without a window manager the keys go to the window under the pointer.
    xdotool(pointerTo(w.WindowsMediaPlayer1) + "; sleep 0.3; xdotool key F11");
    check(waitUntil([&] { return fillsTheScreen(w, player); }, kPatience), "F11 fills the screen");
    settle(600);
    w.screen()->grabWindow(0).save(QString::fromLocal8Bit(argv[2]));
    xdotool("xdotool key Escape");
    check(waitUntil([&] { return !player.isFullScreen() && w.geometry() == windowed; }, kPatience),
          "Esc puts the window back where it was");

    settle(600);
    xdotool(pointerTo(w.WindowsMediaPlayer1) + " click --repeat 2 --delay 60 1");
    check(waitUntil([&] { return fillsTheScreen(w, player); }, kPatience),
          "a double-click fills the screen");
    settle(600);
    xdotool(pointerTo(w.WindowsMediaPlayer1) + " click --repeat 2 --delay 60 1");
    check(waitUntil([&] { return !player.isFullScreen() && w.geometry() == windowed; }, kPatience),
          "a second double-click puts the window back");

    // The remote's own way in and out.
    settle(600);
    xdotool("xdotool key Left Left Right Right Return");
    check(waitUntil([&] { return fillsTheScreen(w, player); }, kPatience),
          "←←→→ Enter fills the screen");
    xdotool("sleep 0.3; xdotool key Left Left Right Right Return");
    check(waitUntil([&] { return !player.isFullScreen() && w.geometry() == windowed; }, kPatience),
          "←←→→ Enter again puts the window back");

    std::printf("bare screen: %d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
