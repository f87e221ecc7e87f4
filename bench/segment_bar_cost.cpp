// What the segment bar costs, for bench/segment_bar:
// - painting it over a 1280x720 video with 40000 points, the whole paint as the video surface
//   does it after each frame: on the raster engine, and on OpenGL into a framebuffer, finished,
//   where a context can be made (under xvfb-run that is Mesa's software renderer);
// - one mouse move over it in the real window (against the fake player), with the most points a
//   tutorial can hold (the loader takes 32768).
// A frame at 60 Hz lasts 16.7 ms. One line sums up:
//   segment bar: points=40000 paint_ms=<median>/<worst> gl_paint_ms=<median>/<worst>
//   hover_ms=<median>/<worst>
//
//   segment_bar_cost [rounds]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/main_window.h"
#include "fake_player.h"
#include "playback/segment_bar_geometry.h"
#include "playback/video_overlay.h"
#include "scripted_dialogs.h"
#include "segments/annotation_codec.h"
#include "segments/annotation_format.h"

namespace {

const QSize kVideo(1280, 720);

struct Spread {
    double median = 0;
    double worst = 0;
};

// After one round that fills the caches (fonts, glyphs, shaders), as a running program has.
Spread timed(int rounds, const std::function<void()>& work)
{
    work();
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

// An hour with a point every 0.09 s, every other one a rhythm mark, hovered, with a point
// being dragged: everything the segment bar draws.
VideoOverlay busiestOverlay(int points)
{
    auto marks = std::make_shared<RecordMarks>();
    for (int i = 0; i < points; ++i) marks->push_back({i * 0.09, i % 2 == 1});
    VideoOverlay overlay;
    overlay.segmentBar = {1.0,
                        3600,
                        1234.5,
                        marks,
                        TimeSpan{1230, 1240},
                        TimeSpan{1200, 1240},
                        1500.25,
                        "25:0.250   Part:16670┇25:0.25/1500.3",
                        1300.0};
    return overlay;
}

Spread rasterPaint(int rounds, const VideoOverlay& overlay)
{
    QImage frame(kVideo, QImage::Format_RGB32);
    return timed(rounds, [&] {
        frame.fill(Qt::darkCyan);  // the video's frame
        QPainter painter(&frame);
        paintVideoOverlay(painter, kVideo, overlay);
    });
}

// Into a framebuffer as the surface paints after mpv's frame, waiting for the GPU to finish.
std::optional<Spread> glPaint(int rounds, const VideoOverlay& overlay)
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) return std::nullopt;
    QOpenGLFramebufferObject target(kVideo);
    target.bind();
    QOpenGLFunctions* gl = context.functions();
    const Spread spread = timed(rounds, [&] {
        gl->glClearColor(0, 0.5f, 0.5f, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        QOpenGLPaintDevice device(kVideo);
        QPainter painter(&device);
        paintVideoOverlay(painter, kVideo, overlay);
        painter.end();
        gl->glFinish();
    });
    context.doneCurrent();
    return spread;
}

// A mouse move over the segment bar of the real window, the tutorial as full as it can be.
Spread hover(int rounds)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath("MV");
    QString records;
    for (int i = 1; i <= kMaxRecords; ++i)
        records += "Part:┇" + timeLabel(i * 0.1, 3600, LabelStyle::Insert) + "/"
            + numberText(i * 0.1) + "\r\n";
    QFile annotation(home.path() + "/MV/long.txt");
    annotation.open(QIODevice::WriteOnly);
    annotation.write(*encodeAnnotation(nowtxtFileText(records), AnnotationEncoding::Gbk));
    annotation.close();
    QFile video(home.path() + "/MV/long.wmv");
    video.open(QIODevice::WriteOnly);
    video.close();

    FakePlayer player;
    player.length = 3600;
    ScriptedDialogs dialogs;
    RecordingShell shell;
    Form1 w(player, dialogs, shell, home.path());
    w.startUp(home.path() + "/MV/long.wmv", 1920 * 15);
    w.show();
    w.Timer3_Timer();
    QWidget* area = w.WindowsMediaPlayer1;
    area->resize(kVideo);
    const int y = segmentBarLayout(area->size()).bar.center().y();
    int x = 0;
    return timed(rounds, [&] {
        x = (x + 7) % kVideo.width();
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), area->mapToGlobal(QPointF(x, y)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
    });
}

QString spreadText(const Spread& spread)
{
    return QString::asprintf("%.2f/%.2f", spread.median, spread.worst);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int points = argc > 2 ? std::atoi(argv[2]) : 40000;
    const VideoOverlay overlay = busiestOverlay(points);

    const Spread raster = rasterPaint(rounds, overlay);
    const std::optional<Spread> gl = glPaint(rounds, overlay);
    const Spread moves = hover(rounds);
    std::printf(
        "segment_bar: points=%d paint_ms=%s gl_paint_ms=%s hover_ms=%s (%d rounds, frame 16.7 ms)\n",
        points, qPrintable(spreadText(raster)), gl ? qPrintable(spreadText(*gl)) : "none",
        qPrintable(spreadText(moves)), rounds);
    return 0;
}
