// The mirror view as the learner sees it: the real window on the real player under a virtual
// display, the demo tutorial, F6 pressed by xdotool, and the picture read off the screen. The
// demo's "Part 1" label, teal letters in the top-left corner, must stand in the top-right corner
// once mirrored, in the top-left once not, and never at the bottom, as an upside-down frame on
// the way would show it.
//
//   mirror_probe <demo tutorial video>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/mpv_player.h"
#include "wait_until.h"

#include "window_probe.h"

using namespace window_probe;

namespace {

void key(const char* name)
{
    QProcess::execute("xdotool", {"key", name});
}

enum class Label { TopLeft, TopRight, Bottom, Missing };

bool teal(QRgb pixel)
{
    return std::abs(qRed(pixel) - 0x62) < 40 && std::abs(qGreen(pixel) - 0xd6) < 40
        && std::abs(qBlue(pixel) - 0xc4) < 40;
}

// Where the label's letters are: the demo's 16:9 picture is centred in the video area, the
// letters lie 4-14 % of its height from its top edge; the floor line lies further in.
Label labelCorner(const QImage& area)
{
    const int height = area.width() * 9 / 16;
    const int top = (area.height() - height) / 2;
    const auto count = [&](double fromX, double toX, double fromY, double toY) {
        int found = 0;
        for (int y = top + int(fromY * height); y < top + int(toY * height); ++y)
            for (int x = int(fromX * area.width()); x < int(toX * area.width()); ++x)
                found += teal(area.pixel(x, y)) ? 1 : 0;
        return found;
    };
    const int corners[] = {count(0, 0.4, 0.04, 0.14), count(0.6, 1, 0.04, 0.14),
                           count(0, 0.4, 0.86, 0.96), count(0.6, 1, 0.86, 0.96)};
    const int most = *std::max_element(std::begin(corners), std::end(corners));
    if (most < 50) return Label::Missing;
    if (corners[0] == most) return Label::TopLeft;
    if (corners[1] == most) return Label::TopRight;
    return Label::Bottom;
}

Label shownLabel(const Form1& w)
{
    const QWidget* video = w.WindowsMediaPlayer1;
    const QPoint at = video->mapToGlobal(QPoint());
    return labelCorner(
        w.screen()->grabWindow(0, at.x(), at.y(), video->width(), video->height()).toImage());
}

// Samples the screen while the picture turns: no frame on the way may show the label at the
// bottom, and it ends in `corner`.
bool turnsTo(const Form1& w, Label corner)
{
    bool upright = true;
    Label shown = Label::Missing;
    for (int sample = 0; sample < 40; ++sample) {
        shown = shownLabel(w);
        upright = upright && shown != Label::Bottom;
        settle(40);
    }
    return upright && shown == corner;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!calledAsUsageSays(argc, "mirror_probe <demo video>")) return 2;
    ProbeApplication app(argc, argv);
    const QFileInfo demo(QString::fromLocal8Bit(argv[1]));

    const DemoProgramFolder programDir(demo.absoluteFilePath(), QByteArray());
    const QString& video = programDir.video;

    RealWindow window;
    if (!window.start(programDir.path(), video)) return 1;
    Form1& w = *window.form;

    check(shownLabel(w) == Label::TopLeft, "the demo plays upright");
    key("F6");
    check(turnsTo(w, Label::TopRight), "F6 mirrors it, with no frame upside down on the way");
    key("space");
    check(waitUntil([&] { return !w.P2->isHidden(); }, kPatience), "Space pauses");
    key("F6");
    check(turnsTo(w, Label::TopLeft), "F6 turns the paused picture back");
    key("F6");
    check(turnsTo(w, Label::TopRight), "and mirrors it again");
    w.close();
    check(QFile(programDir.path() + "/practice.ini").open(QIODevice::ReadOnly),
          "practice.ini written");

    std::printf("mirror: %d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
