// What the window relies on from its media player, held alike against the fake the window tests
// run on and the real libmpv adapter (no video or audio output), on the same clips: so that the
// fake cannot drift from what mpv does.
#include "playback/mpv_player.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "fake_player.h"
#include "qt_application.h"
#include "real_input.h"
#include "wait_until.h"

namespace {

QString clip(const char* name)
{
    return QDir(qEnvironmentVariable("MOVREPET_TEST_CLIPS")).filePath(QString::fromLatin1(name));
}

// The addresses the cases play: clips, and some that do not open.
QStringList addresses()
{
    return {clip("video.wmv"),   clip("audio.wma"), clip("truncated.wmv"),
            clip("clip.mp4"),    clip("empty.wmv"), clip("text.wmv"),
            clip("missing.wmv"), QStringLiteral("http://127.0.0.1:9/clip.wmv")};
}

// A player under test, and the time that passes for it.
class Rig {
public:
    virtual ~Rig() = default;
    virtual MediaPlayer& player() = 0;
    // Lets time pass until `condition` holds; false when it still does not after `seconds`.
    virtual bool until(const std::function<bool()>& condition, double seconds = 10) = 0;
    // Seconds by the player's clock.
    virtual double now() const = 0;
    // Lets `seconds` pass, for checks that something stays as it is.
    void pass(double seconds = 0.4)
    {
        until([] { return false; }, seconds);
    }
};

class MpvRig : public Rig {
public:
    MediaPlayer& player() override { return mpv_; }
    bool until(const std::function<bool()>& condition, double seconds) override
    {
        return waitUntil(condition, int(seconds * 1000));
    }
    double now() const override { return double(clock_.nsecsElapsed()) / 1e9; }

private:
    MpvPlayer mpv_{true};
    QElapsedTimer clock_ = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
};

// What mpv finds in each address, read once through the real player: the fake, which decodes
// nothing, is told.
const QHash<QString, FakePlayer::Media>& mediaAsMpvFindsThem()
{
    static const QHash<QString, FakePlayer::Media> found = [] {
        QHash<QString, FakePlayer::Media> media;
        for (const QString& address : addresses()) {
            MpvPlayer mpv(true);
            bool failed = false;
            QObject::connect(&mpv, &MediaPlayer::loadFailed, [&] { failed = true; });
            mpv.setUrl(address);
            waitUntil([&] { return failed || mpv.duration() > 0; });
            // The frame rate is reported apart from the length; a clip without video has none.
            waitUntil([&] { return failed || mpv.frameDuration() > 0; }, 1000);
            media.insert(address, {!failed, mpv.duration(), mpv.frameDuration()});
        }
        return media;
    }();
    return found;
}

class FakeRig : public Rig {
public:
    FakeRig() { fake_.media = mediaAsMpvFindsThem(); }
    MediaPlayer& player() override { return fake_; }
    bool until(const std::function<bool()>& condition, double seconds) override
    {
        const double end = fake_.clock + seconds;
        while (!condition()) {
            if (fake_.clock >= end) return false;
            QCoreApplication::processEvents();
            fake_.advance(0.01);
        }
        return true;
    }
    double now() const override { return fake_.clock; }

private:
    FakePlayer fake_;
};

enum class Kind { Fake, Mpv };
// Which player, and whether each jump back is seamless (on the timeline of the passes) or
// mpv's A-B loop: positions, jumps and what follows a loop are the same either way.
struct Route {
    Kind kind;
    bool seamless;
};

std::string routeName(const ::testing::TestParamInfo<Route>& info)
{
    return std::string(info.param.kind == Kind::Fake ? "Fake" : "Mpv")
        + (info.param.seamless ? "Seamless" : "Jumping");
}

class PlayerContract : public ::testing::TestWithParam<Route> {
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(QFile::exists(clip("video.wmv"))) << "MOVREPET_TEST_CLIPS not set up";
        if (GetParam().kind == Kind::Fake)
            rig = std::make_unique<FakeRig>();
        else
            rig = std::make_unique<MpvRig>();
        player().setSeamlessLoop(GetParam().seamless);
        QObject::connect(&player(), &MediaPlayer::playStateChange, [this](int state) {
            if (state == MediaPlayer::MediaEnded) ++ended;
        });
    }

    MediaPlayer& player() { return rig->player(); }
    double position() { return player().currentPosition(); }
    bool until(const std::function<bool()>& condition, double seconds = 10)
    {
        return rig->until(condition, seconds);
    }
    void pass(double seconds = 0.4) { rig->pass(seconds); }
    bool playing()
    {
        return until([this] { return position() > 0.2; });
    }

    // The player stays usable: a good clip plays to its end and reports that once.
    void expectGoodClipPlaysToEnd()
    {
        const int before = ended;
        player().setUrl(clip("video.wmv"));
        player().setCurrentPosition(2.5);
        EXPECT_TRUE(until([&] { return ended == before + 1; }));
        pass();
        EXPECT_EQ(ended, before + 1);
    }

    // Counts the jumps the player reports while a loop plays.
    struct LoopWatch {
        int jumps = 0;
        double highest = 0;       // the furthest position read
        double atLastJump = 1e9;  // the position when the last jump was reported

        explicit LoopWatch(MediaPlayer& player)
        {
            QObject::connect(&player, &MediaPlayer::segmentLooped, [this, &player] {
                ++jumps;
                atLastJump = player.currentPosition();
            });
        }
    };
    // Lets time pass until `condition` holds, reading the position at every turn of the clock,
    // far more often than frames change.
    bool watching(LoopWatch& watch, const std::function<bool()>& condition)
    {
        return until([&] {
            watch.highest = std::max(watch.highest, position());
            return condition();
        });
    }

    std::unique_ptr<Rig> rig;
    int ended = 0;
};

INSTANTIATE_TEST_SUITE_P(Players, PlayerContract,
                         ::testing::Values(Route{Kind::Fake, false}, Route{Kind::Mpv, false}),
                         routeName);

// The loop's cases hold alike on both routes of each player.
class LoopContract : public PlayerContract {};

INSTANTIATE_TEST_SUITE_P(PlayersAndRoutes, LoopContract,
                         ::testing::Values(Route{Kind::Fake, false}, Route{Kind::Fake, true},
                                           Route{Kind::Mpv, false}, Route{Kind::Mpv, true}),
                         routeName);

TEST_P(PlayerContract, NothingOpenHasNoLengthNorPosition)
{
    EXPECT_EQ(player().url(), QString());
    EXPECT_EQ(player().duration(), 0.0);
    EXPECT_EQ(player().frameDuration(), 0.0);
    player().setCurrentPosition(2.0);
    player().play();
    pass();
    EXPECT_EQ(position(), 0.0);
    EXPECT_EQ(ended, 0);
}

TEST_P(PlayerContract, PlaysPausesAndSeeks)
{
    player().setUrl(clip("video.wmv"));
    EXPECT_EQ(player().url(), clip("video.wmv"));
    ASSERT_TRUE(playing());
    EXPECT_NEAR(player().duration(), 3.0, 0.2);

    player().pause();
    pass();
    const double held = position();
    pass();
    EXPECT_DOUBLE_EQ(position(), held);

    player().setCurrentPosition(2.0);
    EXPECT_DOUBLE_EQ(position(), 2.0);
    EXPECT_TRUE(player().isSeeking());
    EXPECT_TRUE(until([&] { return !player().isSeeking(); })) << "the seek lands, paused too";
    EXPECT_NEAR(position(), 2.0, 0.05);
    player().play();
    EXPECT_TRUE(until([this] { return position() > 2.2; }));
    EXPECT_EQ(ended, 0);
}

// The clip runs at 25 frames a second.
TEST_P(PlayerContract, FrameStepsMoveOneFrameEachWayAndSayWhenTheyAreThere)
{
    int stepped = 0;
    QObject::connect(&player(), &MediaPlayer::frameStepped, [&] { ++stepped; });
    player().setUrl(clip("video.wmv"));
    ASSERT_TRUE(playing());
    EXPECT_NEAR(player().frameDuration(), 0.04, 1e-9);
    player().pause();
    player().setCurrentPosition(1.0);
    pass();
    // The container's times may sit a few milliseconds off the frame grid.
    const double shown = position();
    ASSERT_NEAR(shown, 1.0, 0.02);
    for (const auto& [forward, frames] : {std::pair{true, 1}, {true, 2}, {false, 1}}) {
        const int before = stepped;
        player().stepFrame(forward);
        ASSERT_TRUE(until([&] { return stepped == before + 1; })) << frames;
        EXPECT_NEAR(position(), shown + frames * 0.04, 0.002);
    }
    pass();
    EXPECT_NEAR(position(), shown + 0.04, 0.002) << "left paused";
    EXPECT_EQ(stepped, 3);

    // A preview lands on a keyframe at or before the time, and says nothing of a step.
    player().previewPosition(2.3);
    EXPECT_TRUE(until([&] { return position() > 1.5; }));
    EXPECT_LE(position(), 2.3);
    EXPECT_EQ(stepped, 3);
}

TEST_P(PlayerContract, EndIsReportedOnceAndPlayStartsAgainFromZero)
{
    player().setUrl(clip("video.wmv"));
    player().setCurrentPosition(2.5);  // the real one is still opening: applied once it has
    ASSERT_TRUE(until([this] { return ended == 1; }));
    pass();
    EXPECT_EQ(ended, 1);

    player().play();
    ASSERT_TRUE(playing());
    EXPECT_LT(position(), 2.0);

    player().stop();
    EXPECT_EQ(position(), 0.0);
    pass();
    EXPECT_LT(position(), 0.1);
    EXPECT_EQ(player().url(), clip("video.wmv"));

    player().setCurrentPosition(2.5);
    player().play();
    ASSERT_TRUE(until([this] { return ended == 2; }));

    player().setCurrentPosition(1.0);  // a seek from the end is kept, not replaced by a restart
    player().play();
    pass();
    EXPECT_GE(position(), 1.0);
}

TEST_P(PlayerContract, ReplacingAnOpeningItemReportsOnlyTheNewOne)
{
    player().setUrl(clip("video.wmv"));
    player().setUrl(clip("audio.wma"));
    EXPECT_EQ(player().url(), clip("audio.wma"));
    ASSERT_TRUE(until([this] { return player().duration() > 0; }));
    EXPECT_NEAR(player().duration(), 2.0, 0.2);
    player().setCurrentPosition(1.5);
    EXPECT_TRUE(until([this] { return ended == 1; }));
    pass();
    EXPECT_EQ(ended, 1);
}

TEST_P(PlayerContract, PlayableClipsEndOnce)
{
    player().setRate(4);
    for (const char* name : {"video.wmv", "audio.wma", "truncated.wmv"}) {
        SCOPED_TRACE(name);
        const int before = ended;
        player().setUrl(clip(name));
        // At four times the speed the short clips are over within a second, so on a busy machine
        // the position may already be back at 0 when first looked at.
        EXPECT_TRUE(until([&] { return position() > 0.2 || ended > before; }));
        EXPECT_TRUE(until([&] { return ended == before + 1; }));
        pass();
        EXPECT_EQ(ended, before + 1);
    }
}

TEST_P(PlayerContract, EmptyAddressUnloadsAndAppendedItemPlaysOnPlay)
{
    player().setUrl(clip("video.wmv"));
    ASSERT_TRUE(playing());
    player().setUrl(QString());
    EXPECT_EQ(player().url(), QString());
    EXPECT_EQ(position(), 0.0);
    EXPECT_EQ(player().duration(), 0.0);
    player().play();
    player().stop();
    pass();
    EXPECT_EQ(player().url(), QString());
    EXPECT_EQ(player().duration(), 0.0);

    // An item appended is the one played once play() hands it over.
    player().appendItem(clip("audio.wma"));
    EXPECT_EQ(player().url(), QString());
    player().play();
    EXPECT_EQ(player().url(), clip("audio.wma"));
    EXPECT_TRUE(playing());

    player().clearPlaylist();
    EXPECT_EQ(player().url(), QString());
    EXPECT_EQ(position(), 0.0);
    player().appendItem(clip("video.wmv"));
    player().play();
    EXPECT_TRUE(playing());
    EXPECT_EQ(player().url(), clip("video.wmv"));
}

TEST_P(PlayerContract, WithoutAutoStartTheItemWaitsForPlay)
{
    player().setAutoStart(false);
    player().setUrl(clip("video.wmv"));
    ASSERT_TRUE(until([this] { return player().duration() > 0; }));
    pass();
    const double first = position();  // the first frame, a few ms in
    EXPECT_LT(first, 0.1);
    pass();
    EXPECT_EQ(position(), first);
    player().play();
    EXPECT_TRUE(playing());
}

TEST_P(PlayerContract, UnloadableFilesAreNotEndsAndLeaveThePlayerUsable)
{
    const QString cases[] = {clip("missing.wmv"), clip("empty.wmv"), clip("text.wmv"),
                             QStringLiteral("http://127.0.0.1:9/clip.wmv")};
    QStringList failures;
    QObject::connect(&player(), &MediaPlayer::loadFailed,
                     [&failures](const QString& a) { failures << a; });
    for (const QString& address : cases) {
        SCOPED_TRACE(address.toStdString());
        failures.clear();
        player().setUrl(address);
        // Reported once, as a failure and never as an end.
        EXPECT_TRUE(until([&failures] { return !failures.isEmpty(); }));
        EXPECT_EQ(failures, QStringList{address});
        EXPECT_FALSE(until([this] { return ended > 0 || position() > 0; }, 1));
        EXPECT_EQ(failures.size(), 1);  // nothing tries again by itself
        EXPECT_EQ(player().duration(), 0.0);
        EXPECT_EQ(player().url(), address);
        player().play();
        player().setCurrentPosition(1);
        pass(0.2);
        EXPECT_EQ(ended, 0);
        expectGoodClipPlaysToEnd();
        ended = 0;
    }
}

// mpv's own limits for its speed factor: outside them a rate is clamped, and one that is no
// number is ignored.
TEST_P(PlayerContract, PlaysAtTheRateAskedWithinMpvsLimits)
{
    for (const double rate : {0.5, 0.75, 1.0, 0.01, 100.0})
        EXPECT_TRUE(player().canPlayAtRate(rate)) << rate;
    for (const double rate : {0.0, -1.0, 0.009, 101.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(player().canPlayAtRate(rate)) << rate;

    player().setUrl(clip("clip.mp4"));
    ASSERT_TRUE(playing());
    const struct {
        double asked;
        double speed;
    } rates[] = {{2.0, 2.0},
                 {std::numeric_limits<double>::quiet_NaN(), 2.0},
                 {0.5, 0.5},
                 {-3, 0.01},
                 {0, 0.01}};
    for (const auto& [asked, speed] : rates) {
        SCOPED_TRACE(asked);
        player().setRate(asked);
        pass(0.3);  // the new speed has taken
        const double from = position();
        const double began = rig->now();
        pass(1.0);
        const double ran = position() - from;
        EXPECT_NEAR(ran, (rig->now() - began) * speed, 0.15);
    }
}

TEST_P(PlayerContract, TheVolumeIsClampedAndReadBack)
{
    const struct {
        int asked;
        int effective;
    } volumes[] = {{150, 100}, {-5, 0}, {37, 37}, {100, 100}, {0, 0}};
    for (const auto& [asked, effective] : volumes) {
        player().setVolume(asked);
        EXPECT_EQ(player().volume(), effective) << asked;
    }
}

TEST_P(PlayerContract, VideoWidgetReportsLeftClicksAndFullScreenChangesAreSignalled)
{
    int clicks = 0;
    int doubleClicks = 0;
    QObject::connect(&player(), &MediaPlayer::clicked, [&] { ++clicks; });
    QObject::connect(&player(), &MediaPlayer::doubleClicked, [&] { ++doubleClicks; });
    // The window that shows the video owns its widget, as the main window does.
    QWidget window;
    QWidget* video = player().videoWidget();
    ASSERT_NE(video, nullptr);
    video->setParent(&window);
    window.resize(160, 120);
    video->setGeometry(window.rect());
    ASSERT_TRUE(real_input::showActive(window));
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, real_input::inWindow(video));
    EXPECT_EQ(clicks, 0);
    real_input::click(video);
    EXPECT_EQ(clicks, 1);
    // Its first press and release are a click; the second press, and its release, the double.
    real_input::doubleClick(video);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubleClicks, 1);

    QList<bool> changes;
    QObject::connect(&player(), &MediaPlayer::fullScreenChanged, [&](bool on) { changes << on; });
    player().setFullScreen(true);
    player().setFullScreen(true);
    EXPECT_TRUE(player().isFullScreen());
    player().setFullScreen(false);
    EXPECT_EQ(changes, (QList<bool>{true, false}));
}

TEST_P(PlayerContract, SaysWhichPlayerItIs)
{
    EXPECT_TRUE(player().versionInfo().startsWith(QLatin1String("mpv ")));
}


TEST_P(LoopContract, LoopedSegmentJumpsBackBeforeItsEndThenPlaysOn)
{
    player().setUrl(clip("video.wmv"));
    player().setLoopSegment(0.5, 1.5, 2);
    LoopWatch watch(player());
    for (int jump = 1; jump <= 2; ++jump) {
        ASSERT_TRUE(watching(watch, [&] { return watch.jumps == jump; }));
        EXPECT_LT(watch.highest, 1.5) << jump;
        EXPECT_LT(watch.atLastJump, 1.0) << jump;  // back near the start
    }
    EXPECT_TRUE(watching(watch, [&] { return position() > 1.7; }));
    EXPECT_EQ(watch.jumps, 2);
    EXPECT_TRUE(until([this] { return ended == 1; }));
}

TEST_P(LoopContract, LoopUpToTheLengthRepeatsWithoutEnding)
{
    player().setUrl(clip("video.wmv"));
    ASSERT_TRUE(until([this] { return player().duration() > 0; }));
    player().setLoopSegment(2.0, player().duration(), 1);
    player().setCurrentPosition(2.0);
    LoopWatch watch(player());
    ASSERT_TRUE(until([&] { return watch.jumps == 1 || ended > 0; }));
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(until([this] { return ended == 1; }));
    EXPECT_EQ(watch.jumps, 1);
}

TEST_P(LoopContract, LoopIsGoneWhenClearedOrReplacedAndWaitsWhenOverrun)
{
    LoopWatch watch(player());
    player().setUrl(clip("video.wmv"));
    player().setLoopSegment(0.2, 0.8, 3);
    player().clearLoopSegment();
    EXPECT_TRUE(until([&] { return position() > 1.0; }));

    player().setLoopSegment(0.2, 0.8, 3);  // already past its end: nothing until a seek back
    pass();
    player().setUrl(clip("video.wmv"));  // a new item starts without it
    EXPECT_TRUE(until([&] { return position() > 1.0; }));
    EXPECT_EQ(watch.jumps, 0);

    player().setLoopSegment(0.2, 0.8, 1);
    pass();
    EXPECT_EQ(watch.jumps, 0);
    player().setCurrentPosition(0.2);
    EXPECT_TRUE(until([&] { return watch.jumps == 1; }));
}

// A loop that cannot play is no loop: it takes the one set before away.
TEST_P(LoopContract, AnUnplayableLoopIsNone)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double start;
        double end;
        int jumps;
    } cases[] = {{0.5, 0.3, 2}, {0.5, 0.5, 2}, {0.3, 0.8, 0}, {kNaN, 0.8, 2}, {0.3, kNaN, 2}};
    player().setUrl(clip("video.wmv"));
    ASSERT_TRUE(until([this] { return player().duration() > 0; }));
    LoopWatch watch(player());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " x" << c.jumps);
        player().setCurrentPosition(0.1);
        player().setLoopSegment(0.2, 0.8, 2);
        player().setLoopSegment(c.start, c.end, c.jumps);
        ASSERT_TRUE(until([&] { return position() > 1.0; }));
        EXPECT_EQ(watch.jumps, 0);
    }
}

// The count may change in the middle of a pass, and a seek back before the loop keeps the
// jumps it has left: every jump comes, and none more.
TEST_P(LoopContract, TheCountStaysExactWhenItChangesOrASeekGoesBack)
{
    constexpr double kStart = 3.0, kEnd = 3.6;
    player().setUrl(clip("clip.mp4"));
    player().setCurrentPosition(kStart - 0.3);
    player().setLoopSegment(kStart, kEnd, 5);
    LoopWatch watch(player());
    ASSERT_TRUE(watching(watch, [&] { return watch.jumps == 2; }));
    ASSERT_TRUE(until([&] { return position() > kStart + 0.2; }));
    player().setLoopSegment(kStart, kEnd, 1);
    ASSERT_TRUE(watching(watch, [&] { return position() > kEnd + 0.3; }));
    EXPECT_EQ(watch.jumps, 3);

    player().setLoopSegment(kStart, kEnd, 2);
    player().setCurrentPosition(kStart - 0.3);
    watch.highest = 0;
    ASSERT_TRUE(watching(watch, [&] { return watch.jumps == 5; }));
    EXPECT_LT(watch.highest, kEnd);
    ASSERT_TRUE(watching(watch, [&] { return position() > kEnd + 0.3; }));
    EXPECT_EQ(watch.jumps, 5);
}

// The window's repeat engine as the player sees it: segments 3.0..3.6..4.2..4.8 of the clip,
// each played twice, the loop set the current segment's while a jump is left, and the loops
// ahead those it forecasts after it, right or wrong. A forecast is only a forecast: the jumps
// are those of the loops set, each landing on its segment's start.
TEST_P(LoopContract, TheLoopsAheadChangeNoJump)
{
    for (const int forecastJumps : {1, 3}) {
        SCOPED_TRACE(forecastJumps == 1 ? "the forecast right" : "the forecast wrong");
        const std::vector<double> points{3.0, 3.6, 4.2, 4.8};
        size_t current = 0;
        bool jumped = false;
        std::vector<double> landings;
        const auto arm = [&] {
            if (jumped)
                player().clearLoopSegment();
            else
                player().setLoopSegment(points[current], points[current + 1], 1);
            std::vector<PlayLoop> ahead;
            for (size_t next = current + 1; next + 1 < points.size(); ++next)
                ahead.push_back({points[next], points[next + 1], forecastJumps});
            player().setLoopsAhead(ahead);
        };
        const QMetaObject::Connection looped =
            QObject::connect(&player(), &MediaPlayer::segmentLooped, [&] {
                landings.push_back(position());
                jumped = true;
                arm();
            });
        player().setUrl(clip("clip.mp4"));
        player().setCurrentPosition(2.4);
        arm();
        ASSERT_TRUE(until([&] {
            // The window's tick: playback has run on into the next segment.
            if (current + 2 < points.size() && position() >= points[current + 1]) {
                ++current;
                jumped = false;
                arm();
            }
            return position() > 5.0;
        }));
        QObject::disconnect(looped);
        ASSERT_EQ(landings.size(), 3u);
        for (size_t segment = 0; segment < 3; ++segment)
            EXPECT_NEAR(landings[segment], points[segment], 0.05) << segment;
    }
}

}  // namespace
