#include "playback/pass_plan.h"

#include "segments/annotation_format.h"

#include <gtest/gtest.h>

namespace {

using Part = LoopTimeline::Part;
using Parts = std::vector<Part>;
using Step = PassPlan::Step;

constexpr double kLength = 20;

// A segment 10..12 with three plays left and the next one 12..15 forecast, as the timeline
// lays them out in 20 s of media: 0..12, 10..12, 10..12, 10..15, 12..20, beginning at 0, 12,
// 14, 16, 21 on the timeline.
LoopTimeline twoLoops()
{
    return LoopTimeline::of({{10, 12, 3}, {12, 15, 1}}, 0, kLength, kMostJumpsAhead);
}

// 无缝复读 on, a local file of known length, playing as itself unless a timeline is given.
PassState state(std::optional<PlayLoop> loop, std::vector<PlayLoop> ahead = {},
                std::optional<LoopTimeline> timeline = std::nullopt, int part = 0)
{
    PassState s;
    s.loop = loop;
    s.ahead = std::move(ahead);
    s.seamless = true;
    s.mediaLength = kLength;
    s.timeline = std::move(timeline);
    s.part = part;
    return s;
}

PassState with(PassState s, void (*change)(PassState&))
{
    change(s);
    return s;
}

Parts partsOf(const std::optional<LoopTimeline>& timeline)
{
    return timeline ? timeline->parts : Parts{};
}

TEST(PassPlan, PlaysTheLoopOnATimelineOnlyWhereTheItemCanBeOne)
{
    const PassState seamless = state(PlayLoop{10, 12, 2});
    const struct {
        const char* what;
        PassState state;
        double media;
        Parts wanted;  // none: every jump is mpv's A-B loop
    } cases[] = {
        {"无缝复读 on", seamless, 5, {{0, 12}, {10, 12}, {10, 20}}},
        {"无缝复读 off", with(seamless, [](PassState& s) { s.seamless = false; }), 5, {}},
        {"a web address", with(seamless, [](PassState& s) { s.webAddress = true; }), 5, {}},
        {"an item that would not open as a timeline",
         with(seamless, [](PassState& s) { s.timelineFailed = true; }), 5, {}},
        {"its length not known yet", with(seamless, [](PassState& s) { s.mediaLength = 0; }), 5,
         {}},
        {"a loop past the media's end", state(PlayLoop{18, 21, 2}), 5, {}},
        {"no loop and nothing forecast", state(std::nullopt), 5, {}},
        {"the loop already behind playback", seamless, 15, {}},
        {"nothing set, the next segment's loop forecast", state(std::nullopt, {{12, 15, 1}}), 5,
         {{0, 15}, {12, 20}}},
        {"a build-up stretch forecast after the segment's last play",
         state(PlayLoop{10, 12, 1}, {{6, 12, 2}}), 5, {{0, 12}, {10, 12}, {6, 12}, {6, 20}}},
        {"the next segments' plays forecast", state(PlayLoop{10, 12, 1}, {{12, 15, 1}, {15, 18, 1}}),
         11, {{0, 12}, {10, 15}, {12, 18}, {15, 20}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(partsOf(wantedTimeline(c.state, c.media)), c.wanted) << c.what;
        const PassPlan plan = planPasses(c.state, c.media, Replan::Asked);
        EXPECT_EQ(plan.step == Step::AbLoop, c.wanted.empty()) << c.what;
    }
}

// The endless count is 4800 jumps: it plays as timelines of kMostJumpsAhead passes, each laid
// out where the last one runs out, by playback and never at once.
TEST(PassPlan, ALongCountPlaysAsTimelinesOfTwoHundredPasses)
{
    const std::optional<LoopTimeline> first = wantedTimeline(state(PlayLoop{10, 12, 4800}), 5);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lastPart(), kMostJumpsAhead);
    EXPECT_TRUE(first->cut);
    EXPECT_EQ(first->parts[1], (Part{10, 12}));
    EXPECT_EQ(first->parts.back(), (Part{10, 20})) << "what follows it is laid out later";

    // In the second-last pass nothing differs as far as the timeline reaches.
    const PassState nearEnd = state(PlayLoop{10, 12, 4601}, {}, first, kMostJumpsAhead - 1);
    EXPECT_EQ(planPasses(nearEnd, 11, Replan::Playback).step, Step::PlayOn);

    // In its last pass the next timeline opens at the pass's end, on the next pass's first frame.
    const PassState last = state(PlayLoop{10, 12, 4600}, {}, first, kMostJumpsAhead);
    const PassPlan next = planPasses(last, 11, Replan::Playback);
    ASSERT_EQ(next.step, Step::OpenAtSeam);
    ASSERT_TRUE(next.seam);
    EXPECT_DOUBLE_EQ(next.seam->at, first->begins.back() + 2);
    EXPECT_EQ(next.seam->part, 1);
    EXPECT_EQ(next.seam->resume, 10);
    EXPECT_TRUE(next.seam->jump);
    ASSERT_TRUE(next.seam->next);
    EXPECT_EQ(next.seam->next->lastPart(), kMostJumpsAhead);
    EXPECT_TRUE(next.seam->next->cut);
}

// What plays is held against what is wanted each time either may have changed: where the
// change lies in the loop playing now and was asked for, the item opens again at once;
// elsewhere, or where playback brought it, at the first jump back where the two part.
TEST(PassPlan, ReplansAtOnceInTheLoopPlayingNowAndElsewhereAtTheFirstDifference)
{
    const LoopTimeline playing = twoLoops();
    const struct {
        const char* what;
        PassState state;
        double media;
        Replan cause;
        Step step;
        Parts next;                 // what opens, at once or at the seam
        std::optional<Seam> seam;   // compared without its `next`
    } cases[] = {
        {"a loop set while the item plays as itself", state(PlayLoop{10, 12, 3}), 5,
         Replan::Asked, Step::OpenNow, {{0, 12}, {10, 12}, {10, 12}, {10, 20}}, std::nullopt},
        {"the same loop reached by playback", state(PlayLoop{10, 12, 3}), 5, Replan::Playback,
         Step::OpenAtSeam, {{0, 12}, {10, 12}, {10, 12}, {10, 20}},
         Seam{12, std::nullopt, 1, 10, true}},
        {"the loop playing as planned, after a jump",
         state(PlayLoop{10, 12, 2}, {{12, 15, 1}}, playing, 1), 11, Replan::Playback,
         Step::PlayOn, {}, std::nullopt},
        {"the next segment reached as forecast", state(PlayLoop{12, 15, 1}, {}, playing, 3), 13,
         Replan::Asked, Step::PlayOn, {}, std::nullopt},
        {"past every loop of the timeline", state(std::nullopt, {}, playing, 4), 16,
         Replan::Playback, Step::PlayOn, {}, std::nullopt},
        {"a count raised mid-pass", state(PlayLoop{10, 12, 4}, {{12, 15, 1}}, playing, 1), 11,
         Replan::Asked, Step::OpenNow,
         {{0, 12}, {10, 12}, {10, 12}, {10, 12}, {10, 15}, {12, 20}}, std::nullopt},
        {"a count lowered mid-pass", state(PlayLoop{10, 12, 1}, {{12, 15, 1}}, playing, 1), 11,
         Replan::Asked, Step::OpenNow, {{0, 12}, {10, 15}, {12, 20}}, std::nullopt},
        {"the loop cleared mid-pass (repeat off)", state(std::nullopt, {}, playing, 1), 11,
         Replan::Asked, Step::OpenNow, {}, std::nullopt},
        {"无缝复读 switched off mid-pass",
         with(state(PlayLoop{10, 12, 2}, {{12, 15, 1}}, playing, 1),
              [](PassState& s) { s.seamless = false; }),
         11, Replan::Asked, Step::OpenNow, {}, std::nullopt},
        {"a forecast that proved wrong beyond the loop set",
         state(PlayLoop{10, 12, 2}, {{12, 16, 1}}, playing, 1), 11, Replan::Asked,
         Step::OpenAtSeam, {{0, 12}, {10, 12}, {10, 16}, {12, 20}},
         Seam{21, std::nullopt, 2, 15, false}},
        {"a wrong forecast of the segment reached", state(PlayLoop{12, 16, 1}, {}, playing, 3),
         13, Replan::Asked, Step::OpenNow, {{0, 16}, {12, 20}}, std::nullopt},
        {"a point ahead deleted for an earlier one",
         state(PlayLoop{10, 12, 2}, {{12, 14, 1}}, playing, 1), 11, Replan::Asked,
         Step::OpenAtSeam, {{0, 12}, {10, 12}, {10, 14}, {12, 20}},
         Seam{20, std::nullopt, 3, 12, true}},
    };
    for (const auto& c : cases) {
        const PassPlan plan = planPasses(c.state, c.media, c.cause);
        ASSERT_EQ(plan.step, c.step) << c.what;
        EXPECT_EQ(plan.seam.has_value(), c.seam.has_value()) << c.what;
        if (plan.step == Step::OpenNow) {
            EXPECT_EQ(partsOf(plan.next), c.next) << c.what;
        }
        if (!plan.seam || !c.seam) continue;
        EXPECT_EQ(partsOf(plan.seam->next), c.next) << c.what;
        Seam seam = *plan.seam;
        seam.next.reset();
        EXPECT_EQ(seam, *c.seam) << c.what;
    }
}

// A seek stays on what mpv plays where playback runs on from there as wanted, and opens the
// item again at the target otherwise.
TEST(PassPlan, ASeekStaysOnTheTimelineOnlyWhereItPlaysOnAsWanted)
{
    const LoopTimeline playing = twoLoops();
    const PassState seamlessOff =
        with(state(PlayLoop{10, 12, 2}, {{12, 15, 1}}, playing, 1),
             [](PassState& s) { s.seamless = false; });
    const struct {
        const char* what;
        PassState state;
        double media;
        bool opens;
        Parts next;  // when it opens
        int part;    // when it stays
        double at;   // when it stays
    } cases[] = {
        {"the item as itself, no timeline wanted", state(std::nullopt), 5, false, {}, 0, 5},
        {"into the loop playing, its jumps still ahead",
         state(PlayLoop{10, 12, 2}, {{12, 15, 1}}, playing, 1), 11, false, {}, 1, 13},
        {"back before the loop with all its jumps ahead",
         state(PlayLoop{10, 12, 3}, {{12, 15, 1}}, playing, 0), 3, false, {}, 0, 3},
        // A count-in waits on the first frame of the pass that has just begun.
        {"the count-in's seek to the pass's start",
         state(PlayLoop{10, 12, 1}, {{12, 15, 1}}, playing, 2), 10, false, {}, 2, 14},
        {"past every loop", state(std::nullopt, {}, playing, 1), 18, false, {}, 4, 27},
        {"back before the loop with jumps already made",
         state(PlayLoop{10, 12, 1}, {{12, 15, 1}}, playing, 2), 3, true,
         {{0, 12}, {10, 15}, {12, 20}}, 0, 0},
        {"into a loop the item as itself does not hold", state(PlayLoop{10, 12, 2}), 11, true,
         {{0, 12}, {10, 12}, {10, 20}}, 0, 0},
        {"on a timeline with 无缝复读 off", seamlessOff, 11, true, {}, 0, 0},
    };
    for (const auto& c : cases) {
        const SeekPlan plan = planSeek(c.state, c.media);
        ASSERT_EQ(plan.opens, c.opens) << c.what;
        if (plan.opens) {
            EXPECT_EQ(partsOf(plan.next), c.next) << c.what;
            continue;
        }
        EXPECT_EQ(plan.part, c.part) << c.what;
        EXPECT_DOUBLE_EQ(plan.at, c.at) << c.what;
    }
}

TEST(PassPlan, CountsTheABLoopsJumpsOnlyFromTheCountItWasArmedWith)
{
    const PlayLoop loop{10, 12, 3};
    const struct {
        const char* what;
        bool seen;
        int64_t reported;
        bool nowSeen;
        int jumpsLeft;
        int jumps;
    } cases[] = {
        {"a report of the loop before", false, 7, false, 3, 0},
        {"the count armed, reported back", false, 3, true, 3, 0},
        {"one jump back", true, 2, true, 2, 1},
        {"two jumps within one report", true, 1, true, 1, 2},
        {"every jump left within one report", true, 0, true, 0, 3},
        {"the same count again", true, 3, true, 3, 0},
    };
    for (const auto& c : cases) {
        const AbCountReading reading = readAbCount(loop, c.seen, c.reported);
        EXPECT_EQ(reading.seen, c.nowSeen) << c.what;
        EXPECT_EQ(reading.jumpsLeft, c.jumpsLeft) << c.what;
        EXPECT_EQ(reading.jumps, c.jumps) << c.what;
    }
}

// mpv shows a frame while its time is below B, and reads the time as ticks times the rounded
// inverse of the time base. A loop ending on a frame's time shows the frames before that one,
// and never that one, whether the point was typed or taken from a frame's time and written.
TEST(PassPlan, TheABLoopEndsBeforeTheFrameAtItsEndAndAfterTheOneBefore)
{
    const struct {
        const char* what;
        int ticksPerSecond;
        int ticksPerFrame;
        int frame;  // the frame whose time is the loop's end
    } cases[] = {
        {"MP4 at 30 fps, 13.3 s, read short of 13.3", 15360, 512, 399},
        {"MP4 at 30 fps, 24.2 s, read as 24.2", 15360, 512, 726},
        {"MP4 at 30 fps, 0.7666… s", 15360, 512, 23},
        {"MPEG-TS at 25 fps", 90000, 3600, 251},
        {"Matroska at 25 fps, whole milliseconds", 1000, 40, 333},
    };
    for (const auto& c : cases) {
        const double tick = 1.0 / c.ticksPerSecond;
        const auto mpvTime = [&](int frame) { return double(frame) * c.ticksPerFrame * tick; };
        const double exact = double(c.frame) * c.ticksPerFrame / c.ticksPerSecond;
        for (const double end : {exact, numberText(exact).toDouble()}) {
            EXPECT_GE(mpvTime(c.frame), abLoopEnd(end)) << c.what << ": the frame at " << end;
            EXPECT_LT(mpvTime(c.frame - 1), abLoopEnd(end)) << c.what << ": the one before";
        }
    }
}

}  // namespace

