// The segment bar as a learner's mouse and keys use it: real X input from xdotool on the real
// window over the real player, with a window manager. Each step waits for what the learner
// would see and fails if it never comes. It leaves pictures of the segment bar in the window and
// in full screen.
//
//   segment_bar_probe <demo tutorial video> <window picture.png> <full-screen picture.png>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <cstdio>

#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/mpv_player.h"
#include "playback/segment_bar_geometry.h"
#include "wait_until.h"

#include "window_probe.h"

using namespace window_probe;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where `seconds` lies on the segment bar of the window's video, on the screen.
QPoint onBar(const Form1& w, const MpvPlayer& player, double seconds)
{
    const SegmentBarLayout layout = segmentBarLayout(w.WindowsMediaPlayer1->size());
    const SegmentBarScale scale(player.duration(), layout.bar);
    return w.WindowsMediaPlayer1->mapToGlobal(
        QPoint(qRound(scale.pixelOf(seconds)), layout.bar.center().y()));
}

QString to(QPoint p)
{
    return QString("mousemove %1 %2").arg(p.x()).arg(p.y());
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!calledAsUsageSays(argc, "segment_bar_probe <demo video> <window.png> <full-screen.png>"))
        return 2;
    ProbeApplication app(argc, argv);
    const QFileInfo demo(QString::fromLocal8Bit(argv[1]));

    const DemoProgramFolder programDir(
        demo.absoluteFilePath(), "vol:0\r\nplayspeed:1\r\nreplaymode:True\r\nrepnumber:5\r\n");
    const QString& video = programDir.video;
    const QString& notes = programDir.notes;
    const QByteArray original = bytesOf(notes);

    RealWindow window;
    if (!window.start(programDir.path(), video, [&] { return window.form->SongLen > 0; })) return 1;
    Form1& w = *window.form;
    MpvPlayer& player = window.player;

    // The pointer comes over the video: the segment bar shows, and a hover names the point.
    xdotool("xdotool " + to(w.WindowsMediaPlayer1->mapToGlobal(QPoint(200, 150))) + " sleep 0.2 "
            + to(onBar(w, player, 16.5)));
    check(waitUntil(
              [&] {
                  return w.videoOverlay().segmentBar.isShown() && w.videoOverlay().segmentBar.pointer;
              },
              kPatience),
          "a mouse move over the video shows the segment bar");
    check(waitUntil([&] { return w.videoOverlay().segmentBar.pointerText.contains("Part:003"); },
                    kPatience),
          "hovering names the nearest point");
    settle(300);
    w.screen()->grabWindow(0).save(QString::fromLocal8Bit(argv[2]));

    // A click on the fourth segment makes it current and plays it, repeated from its start.
    xdotool("xdotool " + to(onBar(w, player, 20)) + " click 1");
    check(waitUntil([&] { return w.allnowline == 3 && w.NowLine1 == 17.5 && w.NowLine2 == 23.75; },
                    kPatience),
          "a click on the segment bar makes the clicked segment current");
    check(waitUntil(
              [&] { return player.currentPosition() > 19.5 && player.currentPosition() < 23.75; },
              kPatience),
          "and the player plays there");
    check(w.P2->isHidden(), "the click on the segment bar did not pause");

    // In full screen the segment bar lies over the bottom of the screen and takes clicks.
    xdotool("xdotool key F11");
    check(waitUntil(
              [&] {
                  return player.isFullScreen() && w.isFullScreen()
                      && w.WindowsMediaPlayer1->size() == w.screen()->geometry().size();
              },
              kPatience),
          "F11 fills the screen");
    settle(500);
    xdotool("xdotool " + to(onBar(w, player, 25)) + " sleep 0.2 " + to(onBar(w, player, 31)));
    check(waitUntil([&] { return w.videoOverlay().segmentBar.isShown(); }, kPatience),
          "the segment bar in full screen");
    settle(300);
    w.screen()->grabWindow(0).save(QString::fromLocal8Bit(argv[3]));
    xdotool("xdotool " + to(onBar(w, player, 31)) + " click 1");
    check(waitUntil([&] { return w.allnowline == 5; }, kPatience),
          "a click in full screen makes that segment current");
    check(player.isFullScreen(), "and leaves full screen as it was");
    xdotool("xdotool key Escape");
    check(waitUntil([&] { return !player.isFullScreen() && !w.isFullScreen(); }, kPatience),
          "Esc leaves full screen");
    settle(500);

    // A drag of the tick at 11.25 s to 13 s rewrites that record. The window is kept on top
    // first: the pause a drag makes puts it back to normal stacking in the middle of the drag.
    w.win111_Click();
    settle(800);
    const QPoint tick = onBar(w, player, 11.25);
    xdotool("xdotool " + to(tick) + " sleep 0.2 mousedown 1 sleep 0.2 " + to(tick + QPoint(8, 0))
            + " sleep 0.2 " + to(onBar(w, player, 13)) + " sleep 0.3 mouseup 1");
    check(waitUntil([&] { return std::abs(w.recordValue(1) - 13) < 0.1; }, kPatience),
          "a drag of a tick moves that point");
    const QByteArray dragged = bytesOf(notes);
    check(dragged != original && dragged.count("\r\n") == original.count("\r\n"),
          "and rewrites that record on disk");
    check(!w.P2->isHidden(), "a point is moved paused");

    // With its row selected, ] and } nudge the point (Shift+] as the keyboard makes it).
    const double moved = w.recordValue(1);
    xdotool("xdotool " + to(w.leftlist[1]->mapToGlobal(QPoint(10, 5)))
            + " click 1 sleep 0.3 key bracketright");
    check(waitUntil([&] { return std::abs(w.recordValue(1) - (moved + 0.1)) < 1e-6; }, kPatience),
          "] nudges the selected point by 0.1 s");
    xdotool("xdotool key braceright");
    check(waitUntil([&] { return std::abs(w.recordValue(1) - (moved + 0.14)) < 1e-6; }, kPatience),
          "} nudges it by one frame");

    // Ctrl+Z takes back all three, Ctrl+Shift+Z does one again.
    xdotool("xdotool key ctrl+z sleep 0.3 key ctrl+z sleep 0.3 key ctrl+z");
    check(waitUntil([&] { return bytesOf(notes) == original; }, kPatience),
          "Ctrl+Z thrice gives back the file");
    xdotool("xdotool key ctrl+shift+z");
    check(waitUntil([&] { return bytesOf(notes) == dragged; }, kPatience),
          "Ctrl+Shift+Z does the drag again");

    // Paused, . and , step one frame.
    const double still = player.currentPosition();
    xdotool("xdotool key period");
    check(waitUntil([&] { return std::abs(player.currentPosition() - still - 0.04) < 0.01; },
                    kPatience),
          ". steps a frame forward");
    xdotool("xdotool key comma");
    check(waitUntil([&] { return std::abs(player.currentPosition() - still) < 0.01; }, kPatience),
          ", steps a frame back");

    xdotool("xdotool key ctrl+q");
    check(waitUntil([&] { return !w.isVisible(); }, kPatience), "Ctrl+Q closes");
    std::printf("segment_bar: %d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
