// The real player drawing into its own native window on a real display (the test runs it under
// a virtual one, with software GL): frames reach the screen with what lies over the video
// painted into them, an unloaded player shows black, and no draw waits for a frame's time.
#include "playback/mpv_player.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>
#include <mpv/render.h>

#include <dlfcn.h>

#include <algorithm>
#include <clocale>
#include <vector>

#include "wait_until.h"

namespace {

// For every render call, whether it asked to be held until the frame's display time (mpv's
// default when the call does not say).
std::vector<bool> renderWaits;

}  // namespace

// Taken over ahead of libmpv, to see what each draw asks of it.
extern "C" int mpv_render_context_render(mpv_render_context* context, mpv_render_param* params)
{
    bool wait = true;
    for (const mpv_render_param* param = params; param->type != MPV_RENDER_PARAM_INVALID; ++param)
        if (param->type == MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME)
            wait = *static_cast<const int*>(param->data) != 0;
    renderWaits.push_back(wait);
    using Render = int (*)(mpv_render_context*, mpv_render_param*);
    static const auto render =
        reinterpret_cast<Render>(dlsym(RTLD_NEXT, "mpv_render_context_render"));
    return render(context, params);
}

namespace {

QString clip(const char* name)
{
    return QDir(qEnvironmentVariable("MOVREPET_TEST_CLIPS")).filePath(QString::fromLatin1(name));
}

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 16 && qGreen(pixel) < 16 && qBlue(pixel) < 16;
}

// Some of the picture across the middle of the window is not black.
bool videoShows(const QImage& image)
{
    for (int x = 20; x < 280; x += 20)
        if (!isBlack(image.pixel(x, 150))) return true;
    return false;
}

bool near(QRgb pixel, QColor colour)
{
    return std::abs(qRed(pixel) - colour.red()) < 24
        && std::abs(qGreen(pixel) - colour.green()) < 24
        && std::abs(qBlue(pixel) - colour.blue()) < 24;
}

// The video in a window, with a red label stacked over its lower right corner.
class VideoSurfaceProbe : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(player.isValid());
        window.resize(400, 300);
        QWidget* video = player.videoWidget();
        video->setParent(&window);
        video->setGeometry(window.rect());
        label.setParent(&window);
        label.setAutoFillBackground(true);
        label.setPalette(QPalette(Qt::red));
        label.setGeometry(300, 220, 80, 60);
        window.show();
        ASSERT_TRUE(waitUntil([&] { return window.windowHandle()->isExposed(); }));
    }

    // What the screen shows of the window now.
    QImage screen() const
    {
        const QPoint corner = window.mapToGlobal(QPoint(0, 0));
        return window.screen()->grabWindow(0, corner.x(), corner.y(), 400, 300).toImage();
    }

    bool shows(const std::function<bool(const QImage&)>& condition)
    {
        return waitUntil([&] { return condition(screen()); }, 20000);
    }

    MpvPlayer player{false};
    QWidget window;
    QLabel label;
};

TEST_F(VideoSurfaceProbe, FramesReachTheScreenWithWhatLiesOverThem)
{
    player.setUrl(clip("video.wmv"));
    EXPECT_TRUE(shows(videoShows)) << "no frame on the screen";
    EXPECT_TRUE(shows([](const QImage& image) { return near(image.pixel(340, 250), Qt::red); }))
        << "the label over the video is hidden by it";

    VideoOverlay overlay;
    overlay.counter = "7";
    player.setOverlay(overlay);
    const QRect counter = overlayCounterRect(QSize(400, 300), 0);
    EXPECT_TRUE(shows([&](const QImage& image) {
        return near(image.pixel(counter.left() + 2, counter.center().y()), QColor(192, 0, 192));
    })) << "no counter over the video";

    player.setOverlay({});
    player.setUrl(QString());
    EXPECT_TRUE(shows([&](const QImage& image) {
        return !videoShows(image) && near(image.pixel(340, 250), Qt::red);
    })) << "an unloaded player still shows a picture";
}

// Keeping the window on top makes its native window anew; the video goes on in the new one.
TEST_F(VideoSurfaceProbe, TheVideoGoesOnWhenTheWindowIsMadeAnew)
{
    player.setUrl(clip("video.wmv"));
    ASSERT_TRUE(shows(videoShows)) << "no frame on the screen";
    const QRect where = window.geometry();
    window.setWindowFlags(window.windowFlags() | Qt::WindowStaysOnTopHint);
    window.setGeometry(where);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.windowHandle()->isExposed(); }));
    EXPECT_TRUE(shows(videoShows)) << "the video stays black in the window made anew";
    const QImage before = screen();
    EXPECT_TRUE(shows([&](const QImage& image) { return videoShows(image) && image != before; }))
        << "the picture no longer moves";
    EXPECT_TRUE(shows([](const QImage& image) { return near(image.pixel(340, 250), Qt::red); }))
        << "the label over the video is hidden by it";
}

TEST_F(VideoSurfaceProbe, NoDrawWaitsForAFramesDisplayTime)
{
    renderWaits.clear();
    player.setUrl(clip("video.wmv"));
    ASSERT_TRUE(waitUntil([] { return renderWaits.size() >= 20; }, 20000));
    EXPECT_EQ(std::count(renderWaits.begin(), renderWaits.end(), true), 0);
}

// mpv's renders from now on, once it has stopped drawing on its own.
std::size_t rendersOnceStill()
{
    std::size_t renders = 0;
    for (int tries = 0; tries < 20 && renders != renderWaits.size(); ++tries) {
        renders = renderWaits.size();
        settle(300);
    }
    EXPECT_EQ(renderWaits.size(), renders) << "mpv goes on drawing while paused";
    return renders;
}

// The segment bar follows the position over a still picture without mpv drawing that picture
// again: the picture is kept, and only what lies over it is painted anew.
TEST_F(VideoSurfaceProbe, ASegmentBarMovingOverAStillPictureDrawsNoFrameAgain)
{
    player.setUrl(clip("video.wmv"));
    ASSERT_TRUE(shows(videoShows)) << "no frame on the screen";
    player.pause();
    VideoOverlay overlay;
    overlay.segmentBar.opacity = 1;
    overlay.segmentBar.length = 3;
    player.setOverlay(overlay);
    const std::size_t renders = rendersOnceStill();

    for (const double position : {0.5, 1.0, 1.5, 2.0}) {
        overlay.segmentBar.position = position;
        player.setOverlay(overlay);
        const QImage shown = screen();
        ASSERT_TRUE(shows([&](const QImage& image) { return image != shown; }))
            << "the segment bar at " << position << " is not drawn";
    }
    EXPECT_TRUE(videoShows(screen())) << "the picture under the segment bar is lost";
    EXPECT_EQ(renderWaits.size(), renders) << "mpv drew the same frame again";
}

// The window painting what changed beside the video leaves the video alone.
TEST(VideoSurfaceWindow, PaintingBesideTheVideoDrawsNoFrame)
{
    MpvPlayer player(false);
    QWidget window;
    window.resize(400, 300);
    QWidget holder(&window);
    holder.setGeometry(0, 0, 400, 240);
    QWidget* video = player.videoWidget();
    video->setParent(&holder);
    video->setGeometry(holder.rect());
    QLabel status("0", &window);
    status.setGeometry(0, 250, 400, 40);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.windowHandle()->isExposed(); }));
    player.setUrl(clip("video.wmv"));
    ASSERT_TRUE(waitUntil([&] { return player.duration() > 0; }, 20000));
    settle(500);
    player.pause();
    const std::size_t renders = rendersOnceStill();

    for (int second = 1; second <= 5; ++second) {
        status.setText(QString::number(second));
        settle(100);
    }
    EXPECT_EQ(renderWaits.size(), renders) << "a paint of the window drew the video again";
}

// The tutorial named on the command line is opened while the window is still being made, so its
// first frame is ready by the time the window shows.
TEST(VideoSurfaceStart, AnItemOpensBeforeTheWindowShows)
{
    MpvPlayer player(false);
    ASSERT_TRUE(player.isValid());
    QWidget window;
    window.resize(400, 300);
    QWidget* video = player.videoWidget();
    video->setParent(&window);
    video->setGeometry(window.rect());
    player.setUrl(clip("video.wmv"));
    EXPECT_TRUE(waitUntil([&] { return player.duration() > 0; }, 20000))
        << "the item waits for the window to show";
    EXPECT_FALSE(window.isVisible());
    window.show();
    const QPoint corner = window.mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(waitUntil(
        [&] {
            return videoShows(
                window.screen()->grabWindow(0, corner.x(), corner.y(), 400, 300).toImage());
        },
        20000))
        << "no frame on the screen";
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
