// The libmpv adapter against real clips, without video or audio output: the seamless repeat,
// what reaches mpv and what never waits for it. What the window relies on from any player is
// the player contract's (test_player_contract.cpp), held against the fake too.
#include "playback/mpv_player.h"
#include "playback/mpv_position.h"
#include "playback/player_version.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <mpv/client.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <mutex>

#include "wait_until.h"

// Every libmpv call that waits for mpv's core is taken over here, ahead of the library, and
// noted when it runs on the GUI thread while someone is watching; then it goes on to libmpv.
namespace {

std::mutex waitingCallsLock;
bool watchingWaitingCalls = false;
QStringList waitingCalls;
std::atomic<int> reopenings{0};

template <typename Function> Function* libmpv(const char* name)
{
    if (watchingWaitingCalls
        && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        const std::lock_guard lock(waitingCallsLock);
        waitingCalls << QString::fromLatin1(name);
    }
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {
int mpv_command(mpv_handle* ctx, const char** args)
{
    return libmpv<decltype(mpv_command)>("mpv_command")(ctx, args);
}
int mpv_command_ret(mpv_handle* ctx, const char** args, mpv_node* result)
{
    return libmpv<decltype(mpv_command_ret)>("mpv_command_ret")(ctx, args, result);
}
int mpv_command_node(mpv_handle* ctx, mpv_node* args, mpv_node* result)
{
    return libmpv<decltype(mpv_command_node)>("mpv_command_node")(ctx, args, result);
}
int mpv_command_string(mpv_handle* ctx, const char* args)
{
    return libmpv<decltype(mpv_command_string)>("mpv_command_string")(ctx, args);
}
int mpv_set_property(mpv_handle* ctx, const char* name, mpv_format format, void* data)
{
    return libmpv<decltype(mpv_set_property)>("mpv_set_property")(ctx, name, format, data);
}
int mpv_set_property_string(mpv_handle* ctx, const char* name, const char* data)
{
    return libmpv<decltype(mpv_set_property_string)>("mpv_set_property_string")(ctx, name, data);
}
int mpv_set_option(mpv_handle* ctx, const char* name, mpv_format format, void* data)
{
    return libmpv<decltype(mpv_set_option)>("mpv_set_option")(ctx, name, format, data);
}
int mpv_set_option_string(mpv_handle* ctx, const char* name, const char* data)
{
    return libmpv<decltype(mpv_set_option_string)>("mpv_set_option_string")(ctx, name, data);
}
int mpv_get_property(mpv_handle* ctx, const char* name, mpv_format format, void* data)
{
    return libmpv<decltype(mpv_get_property)>("mpv_get_property")(ctx, name, format, data);
}
char* mpv_get_property_string(mpv_handle* ctx, const char* name)
{
    return libmpv<decltype(mpv_get_property_string)>("mpv_get_property_string")(ctx, name);
}
char* mpv_get_property_osd_string(mpv_handle* ctx, const char* name)
{
    return libmpv<decltype(mpv_get_property_osd_string)>("mpv_get_property_osd_string")(ctx, name);
}
// The adapter opens an item again, as a timeline or as itself, through this call alone.
int mpv_command_node_async(mpv_handle* ctx, uint64_t reply, mpv_node* args)
{
    ++reopenings;
    using Send = decltype(mpv_command_node_async);
    return reinterpret_cast<Send*>(dlsym(RTLD_NEXT, "mpv_command_node_async"))(ctx, reply, args);
}
}

namespace {

QString clip(const char* name)
{
    return QDir(qEnvironmentVariable("MOVREPET_TEST_CLIPS")).filePath(QString::fromLatin1(name));
}

// The application is made before the first test and deleted after the last one: left to the
// exit handlers, its destruction crashes in Qt's own already-destroyed globals.
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = new QApplication(argc_, argv_); }
    void TearDown() override { delete app_; }

private:
    int argc_ = 1;
    char name_[16] = "test_mpv_player";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
};

const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

class MpvPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(player.isValid());
        ASSERT_TRUE(QFile::exists(clip("video.wmv"))) << "MOVREPET_TEST_CLIPS not set up";
        QObject::connect(&player, &MediaPlayer::playStateChange, [this](int state) {
            if (state == MediaPlayer::MediaEnded) ++ended;
        });
    }

    bool playing()
    {
        return waitUntil([this] { return player.currentPosition() > 0.2; });
    }

    MpvPlayer player{true};
    int ended = 0;
};

// A loop set opens the item again, as a timeline: a step asked for meanwhile is made once it
// has opened, and the frame's duration stays the item's. (Steps elsewhere are the player
// contract's.)
TEST_F(MpvPlayerTest, AStepAskedForWhileTheItemOpensAgainIsMadeOnceItHasOpened)
{
    int stepped = 0;
    QObject::connect(&player, &MediaPlayer::frameStepped, [&] { ++stepped; });
    player.setUrl(clip("video.wmv"));
    ASSERT_TRUE(playing());
    player.pause();
    player.setSeamlessLoop(true);
    player.setCurrentPosition(1.0);
    settle();
    const double held = player.currentPosition();
    const int opened = reopenings;
    player.setLoopSegment(0.5, 1.5, 2);
    QCoreApplication::processEvents();
    ASSERT_EQ(reopenings, opened + 1);
    player.stepFrame(true);
    ASSERT_TRUE(waitUntil([&] { return stepped == 1; }));
    EXPECT_NEAR(player.currentPosition(), held + 0.04, 0.002);
    settle();
    EXPECT_NEAR(player.frameDuration(), 0.04, 1e-9);
}

// Reads the position every few milliseconds while a loop plays, far more often than frames
// change, and counts the jumps the player reports.
struct LoopWatch {
    MpvPlayer& player;
    int jumps = 0;
    double highest = 0;       // the furthest position read
    double atLastJump = 1e9;  // the position when the last jump was reported

    explicit LoopWatch(MpvPlayer& p) : player(p)
    {
        QObject::connect(&player, &MediaPlayer::segmentLooped, [this] {
            ++jumps;
            atLastJump = player.currentPosition();
        });
    }
    bool until(const std::function<bool()>& condition, int milliseconds = 10000)
    {
        return waitUntil(
            [&] {
                highest = std::max(highest, player.currentPosition());
                return condition();
            },
            milliseconds);
    }
};

// A loop cleared while the GUI thread is busy is gone at once: mpv, told nothing more until the
// thread is free again, does not jump back at the old end, and the player reports no jump of
// a loop it no longer holds.
TEST_F(MpvPlayerTest, ALoopClearedWhileTheThreadIsBusyMakesNoJump)
{
    player.setUrl(clip("video.wmv"));
    player.setLoopSegment(0.5, 1.5, 2);
    LoopWatch watch(player);
    ASSERT_TRUE(watch.until([&] { return player.currentPosition() > 1.2; }));
    // mpv's reports of the frames go on while nothing reads them.
    QThread::msleep(40);
    player.clearLoopSegment();
    QThread::msleep(600);
    double lowest = player.currentPosition();
    ASSERT_TRUE(waitUntil([&] {
        lowest = std::min(lowest, player.currentPosition());
        return player.currentPosition() > 2.0;
    }));
    EXPECT_GT(lowest, 1.2);
    EXPECT_EQ(watch.jumps, 0);
}

// Seamless, on clips whose keyframes are 0.4 s (WMV), 1 s and 10 s apart: every jump comes at
// the end of a pass that played to its end, the position read is the media's own time
// throughout, running on with the clock, and after the last jump the video plays on past the
// end, and from a seek to the media's own end, of the media's own length.
TEST_F(MpvPlayerTest, SeamlessLoopReadsTheMediasTimeAcrossEverySeam)
{
    struct Case {
        const char* clip;
        double start;
        double end;
    };
    constexpr int kJumps = 5;
    for (const Case& c : {Case{"video.wmv", 1.0, 1.8}, Case{"clip.mp4", 3.2, 4.2},
                          Case{"keyframes10s.mp4", 8.2, 9.2}}) {
        SCOPED_TRACE(c.clip);
        MpvPlayer seamless{true};
        int ends = 0;
        QObject::connect(&seamless, &MediaPlayer::playStateChange,
                         [&](int state) { ends += state == MediaPlayer::MediaEnded; });
        seamless.setSeamlessLoop(true);
        seamless.setUrl(clip(c.clip));
        seamless.setCurrentPosition(c.start - 0.8);
        seamless.setLoopSegment(c.start, c.end, kJumps);
        ASSERT_TRUE(waitUntil([&] { return seamless.duration() > 0; }));
        const double length = seamless.duration();
        LoopWatch watch(seamless);
        for (int jump = 1; jump <= kJumps; ++jump) {
            ASSERT_TRUE(watch.until([&] { return watch.jumps >= jump; }));
            EXPECT_EQ(watch.jumps, jump);
            EXPECT_GT(watch.highest, c.end - 0.2) << jump;
            EXPECT_LT(watch.highest, c.end) << jump;
            EXPECT_NEAR(watch.atLastJump, c.start, 0.05) << jump;
            watch.highest = 0;
            ASSERT_TRUE(waitUntil([&] { return seamless.currentPosition() > c.start + 0.2; }));
            QElapsedTimer clock;
            clock.start();
            const double from = seamless.currentPosition();
            settle(300);
            EXPECT_NEAR(seamless.currentPosition() - from, double(clock.elapsed()) / 1000.0, 0.08)
                << jump;
            EXPECT_EQ(seamless.duration(), length) << jump;
        }
        EXPECT_TRUE(watch.until([&] { return seamless.currentPosition() > c.end + 0.3; }));
        seamless.setCurrentPosition(std::max(length - 1.0, c.end + 0.5));
        EXPECT_TRUE(waitUntil([&] { return ends == 1; }));
        EXPECT_NEAR(seamless.currentPosition(), length, 0.1);
        EXPECT_EQ(watch.jumps, kJumps);
    }
}

// A long count plays as several timelines one after the other (the endless count is 4800
// jumps): where one runs out, the next takes over at the jump, and none is missed or added.
TEST_F(MpvPlayerTest, SeamlessLoopOfALongCountMissesNoJumpWhereItsTimelinesMeet)
{
    constexpr double kStart = 1.0, kEnd = 1.12;  // three frames
    constexpr int kJumps = 203;
    player.setSeamlessLoop(true);
    player.setUrl(clip("video.wmv"));
    player.setCurrentPosition(kStart);
    player.setLoopSegment(kStart, kEnd, kJumps);
    LoopWatch watch(player);
    ASSERT_TRUE(watch.until([&] { return watch.jumps == kJumps; }, 60000));
    EXPECT_LT(watch.highest, kEnd);
    EXPECT_TRUE(watch.until([&] { return player.currentPosition() > kEnd + 0.3; }));
    EXPECT_EQ(watch.jumps, kJumps);
}

// The window's repeat engine, as far as the player sees it: segments 3.0..3.6..4.2..4.8 of the
// clip, each played twice. The loop set is the current segment's while a jump is left; the
// loops ahead are those of the segments after it.
struct SegmentsPlayedTwice {
    MpvPlayer& player;
    std::vector<double> points{3.0, 3.6, 4.2, 4.8};
    size_t current = 0;
    bool jumped = false;
    std::vector<double> landings;  // the position read at each jump

    explicit SegmentsPlayedTwice(MpvPlayer& p) : player(p)
    {
        QObject::connect(&player, &MediaPlayer::segmentLooped, [this] {
            landings.push_back(player.currentPosition());
            jumped = true;
            arm();
        });
    }
    void arm()
    {
        if (jumped)
            player.clearLoopSegment();
        else
            player.setLoopSegment(points[current], points[current + 1], 1);
        std::vector<PlayLoop> ahead;
        for (size_t next = current + 1; next + 1 < points.size(); ++next)
            ahead.push_back({points[next], points[next + 1], 1});
        player.setLoopsAhead(ahead);
    }
    // The window's tick: playback has run on into the next segment.
    void tick()
    {
        if (current + 2 < points.size() && player.currentPosition() >= points[current + 1]) {
            ++current;
            jumped = false;
            arm();
        }
    }
};

// Where the window forecasts the loops ahead, continuous play from one segment's last pass into
// the next segment's loop stays on the timeline: every jump back of every segment is a seam of
// it, and nothing opens the item again.
TEST_F(MpvPlayerTest, TheLoopsAheadPlayOnTheSameTimeline)
{
    player.setSeamlessLoop(true);
    player.setUrl(clip("clip.mp4"));
    player.setCurrentPosition(2.4);
    SegmentsPlayedTwice engine(player);
    engine.arm();
    ASSERT_TRUE(waitUntil([&] { return player.duration() > 0 && player.currentPosition() > 2.6; }));
    const int opened = reopenings;
    LoopWatch watch(player);
    ASSERT_TRUE(watch.until(
        [&] {
            engine.tick();
            return player.currentPosition() > 5.0;
        },
        15000));
    EXPECT_EQ(watch.jumps, 3);
    ASSERT_EQ(engine.landings.size(), 3u);
    for (size_t segment = 0; segment < 3; ++segment)
        EXPECT_NEAR(engine.landings[segment], engine.points[segment], 0.05) << segment;
    EXPECT_EQ(reopenings - opened, 0);
}

// A loop set while the media plays as itself opens its timeline at once, where the learner
// asked for it; its jumps back then come without another opening.
TEST_F(MpvPlayerTest, ALoopSetInMidPlayOpensItsTimelineAtOnce)
{
    player.setSeamlessLoop(true);
    player.setUrl(clip("clip.mp4"));
    player.setCurrentPosition(2.0);
    ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 2.3; }));
    const int opened = reopenings;
    player.setLoopSegment(3.0, 3.6, 2);
    ASSERT_TRUE(waitUntil([&] { return reopenings > opened; }, 500));
    EXPECT_LT(player.currentPosition(), 3.0);
    LoopWatch watch(player);
    ASSERT_TRUE(watch.until([&] { return player.currentPosition() > 4.0; }));
    EXPECT_EQ(watch.jumps, 2);
    EXPECT_LT(watch.highest, 3.6 + 0.5);
    EXPECT_EQ(reopenings - opened, 1);
}

// What mpv itself says the position is.
double mpvTimePos(mpv_handle* mpv)
{
    double seconds = -1;
    mpv_get_property(mpv, "time-pos", MPV_FORMAT_DOUBLE, &seconds);
    return seconds;
}

// Leaving the loop in the middle of a pass goes on from there to the end of the pass and past
// it, and a seek or a pause acts on what plays; nothing of it waits on mpv.
TEST_F(MpvPlayerTest, LeavingASeamlessLoopMidPassPlaysOnFromWhereItWas)
{
    player.setSeamlessLoop(true);
    player.setUrl(clip("clip.mp4"));
    player.setCurrentPosition(2.0);
    player.setLoopSegment(3.0, 4.0, 5);
    LoopWatch watch(player);
    watchingWaitingCalls = true;
    ASSERT_TRUE(watch.until([&] { return watch.jumps == 2; }));
    ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 3.5; }));
    player.clearLoopSegment();
    const double left = player.currentPosition();
    double lowest = left;
    ASSERT_TRUE(waitUntil([&] {
        lowest = std::min(lowest, player.currentPosition());
        return player.currentPosition() > 4.5;
    }));
    EXPECT_GE(lowest, left);
    EXPECT_EQ(watch.jumps, 2);

    player.setCurrentPosition(10.0);
    ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 10.3; }));
    player.pause();
    settle();
    const double held = player.currentPosition();
    watchingWaitingCalls = false;
    EXPECT_EQ(waitingCalls.join(' ').toStdString(), "");
    waitingCalls.clear();
    EXPECT_NEAR(held, mpvTimePos(player.handle()), 0.05);
    settle();
    EXPECT_EQ(player.currentPosition(), held);
}

TEST_F(MpvPlayerTest, LocalNamesReachMpvAsFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("av:"));
    const QString names[] = {QStringLiteral("舞蹈 'one' \"two\" 三.wmv"),
                             QStringLiteral("-starts-with-dash.wmv"), QStringLiteral("-"),
                             QStringLiteral("av://lavfi:sine")};
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(QFile::copy(clip("video.wmv"), dir.filePath(name)));
        for (const QString& address : {name, dir.filePath(name)}) {
            const int before = ended;
            player.setUrl(address);
            EXPECT_TRUE(waitUntil([this] { return player.duration() > 0; }));
            EXPECT_NEAR(player.duration(), 3.0, 0.2);  // our clip, not stdin or a generator
            EXPECT_EQ(player.url(), address);
            player.setCurrentPosition(2.5);
            EXPECT_TRUE(waitUntil([&] { return ended == before + 1; }));
        }
    }
    QDir::setCurrent(previous);
}

// A name carrying the timeline's own syntax (",", ";", "%2%") still names the file: the
// seamless repeat plays it on its timeline, not on the A-B loop it falls back to.
TEST_F(MpvPlayerTest, SeamlessLoopTakesAnyFileNameLiterally)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("a,0,1;%2%b 舞.wmv"));
    ASSERT_TRUE(QFile::copy(clip("video.wmv"), path));
    player.setSeamlessLoop(true);
    player.setUrl(path);
    player.setLoopSegment(0.5, 1.0, 2);
    LoopWatch watch(player);
    ASSERT_TRUE(watch.until([&] { return watch.jumps == 1; }));
    ASSERT_TRUE(waitUntil([&] { return player.currentPosition() > 0.7; }));
    char* playing = mpv_get_property_string(player.handle(), "path");
    EXPECT_TRUE(QByteArray(playing).startsWith("edl://")) << playing;
    mpv_free(playing);
    EXPECT_TRUE(watch.until([&] { return player.currentPosition() > 1.3; }));
    EXPECT_EQ(watch.jumps, 2);
}

// The speed factor in effect, as mpv is told it. (The contract holds the speed played.)
TEST_F(MpvPlayerTest, TheRateIsClampedToWhatMpvAllows)
{
    const struct {
        double asked;
        double effective;
    } rates[] = {{2.0, 2.0},
                 {0.4, 0.4},
                 {1000, 100},
                 {0, 0.01},
                 {-3, 0.01},
                 {std::numeric_limits<double>::quiet_NaN(), 0.01},
                 {std::numeric_limits<double>::infinity(), 0.01}};
    for (const auto& [asked, effective] : rates) {
        player.setRate(asked);
        EXPECT_DOUBLE_EQ(player.rate(), effective) << asked;
    }
}

// The mirror asks mpv to turn the picture, before the item opens or while it plays; a paused
// picture turns too, since mpv decodes the frame again. (Without video output mpv turns it with
// a filter; its renderer turns it for the real video surface.)
TEST_F(MpvPlayerTest, TheMirrorTurnsThePictureAtOpenWhilePlayingAndWhilePaused)
{
    const auto outRotation = [&] {
        int64_t degrees = -1;
        mpv_get_property(player.handle(), "video-params/rotate", MPV_FORMAT_INT64, &degrees);
        return degrees;
    };
    player.setMirrored(true);
    player.setUrl(clip("video.wmv"));
    ASSERT_TRUE(playing());
    EXPECT_TRUE(waitUntil([&] { return outRotation() == 180; }));
    player.setMirrored(false);
    EXPECT_TRUE(waitUntil([&] { return outRotation() == 0; }));
    player.pause();
    settle();
    const double paused = player.currentPosition();
    player.setMirrored(true);
    EXPECT_TRUE(waitUntil([&] { return outRotation() == 180; }));
    EXPECT_NEAR(player.currentPosition(), paused, 0.05) << "the paused picture stays where it was";
}

// mpv may wait for the video to be drawn, and the GUI thread draws it: none of the player's
// operations may wait for mpv, nor may reading what it plays.
TEST_F(MpvPlayerTest, NothingWaitsOnMpvWhilePlaying)
{
    int jumps = 0;
    QObject::connect(&player, &MediaPlayer::segmentLooped, [&] { ++jumps; });
    player.setUrl(clip("video.wmv"));
    ASSERT_TRUE(playing());
    watchingWaitingCalls = true;
    double lastRead = 0;
    const auto readAll = [&] {
        lastRead = player.currentPosition() + player.duration() + player.volume() + player.rate()
            + player.frameDuration();
        return player.versionInfo().isEmpty();
    };
    player.setLoopSegment(0.3, 0.9, 1);
    player.setCurrentPosition(0.3);
    EXPECT_TRUE(waitUntil([&] { return readAll() || jumps == 1; }));
    player.clearLoopSegment();
    player.setRate(2);
    player.setVolume(40);
    player.pause();
    readAll();
    player.stepFrame(true);
    player.stepFrame(false);
    player.previewPosition(0.5);
    player.play();
    EXPECT_TRUE(waitUntil([&] { return readAll() || ended == 1; }));
    player.stop();
    player.play();
    player.setUrl(clip("audio.wma"));
    EXPECT_TRUE(waitUntil([&] { return readAll() || player.currentPosition() > 0.2; }));
    player.setUrl(QString());
    settle(100);
    EXPECT_EQ(waitingCalls.join(' ').toStdString(), "");

    // The watch itself sees such a call.
    double position = 0;
    mpv_get_property(player.handle(), "time-pos", MPV_FORMAT_DOUBLE, &position);
    watchingWaitingCalls = false;
    EXPECT_EQ(waitingCalls.join(' ').toStdString(), "mpv_get_property");
    EXPECT_GT(lastRead, 0);
}

TEST_F(MpvPlayerTest, ReportsASupportedVersion)
{
    EXPECT_TRUE(player.versionInfo().startsWith(QLatin1String("mpv ")));
    EXPECT_FALSE(playerVersionTooOld(player.versionInfo()));
    EXPECT_FALSE(clientApiTooOld(mpv_client_api_version()));
}

TEST(PositionEstimate, RunsOnByWallTimeTimesSpeedWithinItsBounds)
{
    const PositionReport report{10.0, 100.0};
    const struct {
        double now;
        bool running;
        double speed;
        double limit;
        double expected;
    } cases[] = {
        {100.04, true, 1.0, 60, 10.04},     // a frame's time on
        {100.04, true, 0.5, 60, 10.02},     // slowed down
        {100.04, false, 1.0, 60, 10.0},     // paused or at the end
        {103.0, true, 1.0, 60, 10.1},       // no report for long: no further than a tick
        {99.0, true, 1.0, 60, 10.0},        // a clock read before the report
        {100.04, true, 1.0, 10.03, 10.03},  // never past the end or a loop's end
        {100.04, true, 1.0, 9.0, 10.0},     // already past that end: what was reported
    };
    for (const auto& c : cases)
        EXPECT_NEAR(estimatedPosition(report, c.now, c.running, c.speed, c.limit), c.expected, 1e-9)
            << c.now << " " << c.running << " " << c.speed << " " << c.limit;
}

TEST(PlayerVersion, ComparesWithMpv035)
{
    const struct {
        const char* text;
        bool tooOld;
    } cases[] = {{"mpv 0.34.1", true},
                 {"mpv v0.33.0-dev", true},
                 {"mpv 0.35.0", false},
                 {"mpv 0.35.1", false},
                 {"mpv v0.36.0-dev", false},
                 {"mpv 1.0", false},
                 {"mpv 0.9.2", true},
                 {"0.34", true},
                 {"mpv git-abcdef", false},
                 {"", false},
                 {"mpv 99999999999999999999.1", false}};
    for (const auto& [text, tooOld] : cases)
        EXPECT_EQ(playerVersionTooOld(QString::fromUtf8(text)), tooOld) << text;

    EXPECT_TRUE(clientApiTooOld(MPV_MAKE_VERSION(1, 109)));
    EXPECT_FALSE(clientApiTooOld(MPV_MAKE_VERSION(2, 0)));
    EXPECT_FALSE(clientApiTooOld(MPV_MAKE_VERSION(2, 1)));
}

}  // namespace
