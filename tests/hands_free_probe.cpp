// The practice loop driven the way a learner's hand and remote drive it: real X input from
// xdotool on the real window, the real player and the real message boxes, with a window
// manager. Each step waits for what the learner would see and fails if it never comes.
//
//   hands_free_probe <demo tutorial video> <full-screen picture.png>
#include <QApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <cstdio>

#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/mpv_player.h"
#include "wait_until.h"

#include "window_probe.h"

using namespace window_probe;

namespace {

QString at(const QWidget* widget, QPoint inside)
{
    const QPoint p = widget->mapToGlobal(inside);
    return QString("xdotool mousemove %1 %2").arg(p.x()).arg(p.y());
}

bool playing(const Form1& w, const MpvPlayer& player)
{
    const double from = player.currentPosition();
    settle(600);
    return w.P2->isHidden() && player.currentPosition() > from + 0.2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!calledAsUsageSays(argc, "hands_free_probe <demo video> <full-screen.png>")) return 2;
    ProbeApplication app(argc, argv);
    const QFileInfo demo(QString::fromLocal8Bit(argv[1]));

    const DemoProgramFolder programDir(
        demo.absoluteFilePath(),
        "vol:0\r\nplayspeed:1\r\nreplaymode:True\r\nrepnumber:5\r\nkeycontrol:True\r\n");
    const QString& video = programDir.video;

    RealWindow window;
    if (!window.start(programDir.path(), video)) return 1;
    Form1& w = *window.form;
    MpvPlayer& player = window.player;
    const QRect windowed = w.geometry();
    check(w.fullScreenSupport->windowManagerFillsScreen(), "the window manager fills the screen");

    // A menu opened by mouse and closed with Esc leaves every key to the window.
    xdotool(at(w.menuBar(), {20, 10}) + " click 1");
    check(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, kPatience),
          "menu opens");
    xdotool("xdotool key Escape");
    waitUntil([] { return QApplication::activePopupWidget() == nullptr; }, kPatience);
    xdotool("xdotool key space");
    check(waitUntil([&] { return !w.P2->isHidden(); }, kPatience), "menu, Esc, Space pauses");
    xdotool("xdotool key space");
    check(waitUntil([&] { return w.P2->isHidden(); }, kPatience), "Space again plays on");

    // Alt opens the menu bar for the remote; Esc leaves it, and arrow commands work again.
    const int before = w.allnowline;
    xdotool(
        "xdotool key alt; sleep 0.3; xdotool key Escape; sleep 0.3; xdotool key Down Down Return");
    check(waitUntil([&] { return w.allnowline == before + 1; }, kPatience),
          "Alt, Esc, ↓↓ Enter steps a segment");

    // A presentation clicker's keys.
    xdotool("xdotool key Next");
    check(waitUntil([&] { return w.allnowline == before + 2; }, kPatience),
          "Page Down steps a segment");
    xdotool("xdotool key Prior");
    check(waitUntil([&] { return w.allnowline == before + 1; }, kPatience), "Page Up steps back");
    xdotool("xdotool key F5");
    check(waitUntil([&] { return !w.P2->isHidden(); }, kPatience), "F5 pauses");
    xdotool("xdotool key b");
    check(waitUntil([&] { return w.P2->isHidden(); }, kPatience), "B plays on");

    // A double-click on the playing video: full screen, and it keeps playing.
    settle(600);
    xdotool(at(w.WindowsMediaPlayer1, w.WindowsMediaPlayer1->rect().center())
            + " click --repeat 2 --delay 60 1");
    check(waitUntil([&] { return player.isFullScreen() && w.isFullScreen(); }, kPatience),
          "double-click enters full screen");
    check(playing(w, player), "full screen keeps playing");
    check(w.WindowsMediaPlayer1->geometry().size() == w.screen()->geometry().size(),
          "the video fills the screen");

    // Accelerators and arrow commands across the room.
    xdotool("xdotool key F3");
    check(waitUntil([&] { return w.P5->isHidden(); }, kPatience), "F3 slows down in full screen");
    const bool repeatWas = w.partreplay->isChecked();
    xdotool("xdotool key F4");
    check(waitUntil([&] { return w.partreplay->isChecked() != repeatWas; }, kPatience),
          "F4 in full screen");
    xdotool("xdotool key F4");
    waitUntil([&] { return w.partreplay->isChecked() == repeatWas; }, kPatience);
    const int records = w.allcline;
    xdotool("xdotool key shift+Insert; sleep 1; xdotool key Return");
    check(waitUntil([&] { return w.allcline == records + 1; }, kPatience),
          "Shift+Insert, Enter inserts a point");
    xdotool("xdotool key space");
    waitUntil([&] { return w.P2->isHidden(); }, kPatience);
    xdotool("xdotool key Down Down Return; sleep 0.3; xdotool key Down Down");
    check(waitUntil([&] { return w.videoOverlay().echo.startsWith("箭头命令:↓↓"); }, kPatience),
          "the typed sequence is echoed");
    settle(300);
    check(!w.Label5->isHidden(), "the counter shows");
    w.screen()->grabWindow(0).save(QString::fromLocal8Bit(argv[2]));
    // Esc takes back what the remote typed before it leaves full screen.
    xdotool("xdotool key Escape Escape");
    check(waitUntil([&] { return w.keyorder.isEmpty(); }, kPatience),
          "Esc takes back the pending arrows");
    settle(300);
    check(player.isFullScreen() && w.isFullScreen(), "full screen stays while Esc takes back");
    xdotool("xdotool key F11");
    check(waitUntil([&] { return !player.isFullScreen() && !w.isFullScreen(); }, kPatience),
          "F11 leaves");
    check(waitUntil([&] { return w.geometry() == windowed; }, kPatience),
          "the window comes back where it was");

    // Full screen left while paused stays left once the video plays on.
    xdotool("xdotool key Left Left Right Right Return; sleep 0.5; xdotool key Return");
    check(waitUntil([&] { return player.isFullScreen() && !w.P2->isHidden(); }, kPatience),
          "←←→→ Enter, Enter: paused in full screen");
    xdotool("xdotool key Escape; sleep 0.5; xdotool key Return");
    check(waitUntil([&] { return !player.isFullScreen() && w.P2->isHidden(); }, kPatience),
          "Esc, Enter: playing on in the window");
    settle(1000);
    check(!player.isFullScreen() && w.geometry() == windowed, "full screen does not come back");

    // Stacking changes after a round trip keep the framed window at its size.
    w.win111_Click();
    settle(800);
    check(!w.isFullScreen() && w.geometry().size() == windowed.size()
              && w.frameGeometry() != w.geometry(),
          "窗口前置 keeps the framed window at its size");
    w.win222_Click();
    settle(500);

    // Menu, Esc, Ctrl+Q ends the program the normal way.
    xdotool(at(w.menuBar(), {20, 10}) + " click 1");
    waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, kPatience);
    xdotool("xdotool key Escape");
    waitUntil([] { return QApplication::activePopupWidget() == nullptr; }, kPatience);
    xdotool("xdotool key ctrl+q");
    check(waitUntil([&] { return !w.isVisible(); }, kPatience), "menu, Esc, Ctrl+Q closes");
    check(QFileInfo(programDir.path() + "/system.txt").size() > 0, "settings written at close");

    std::printf("hands free: %d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
