#include "segments/repeat_plan.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>

#include "segments/repeat_count.h"

void PrintTo(const PlayLoop& loop, std::ostream* out)
{
    *out << loop.start << ".." << loop.end << " x" << loop.jumps;
}

namespace {

using Loops = std::vector<PlayLoop>;
using Percents = std::vector<std::optional<int>>;

constexpr double kLength = 20;
// Five segments: 0..4, a short one 4..5, 5..9, 9..14 and the last, 14..20, up to the media's end.
const RecordMarks kRecords{{4}, {5}, {9}, {14}};

// The practice tools' choices as their menus count them.
constexpr int kLastTwo = 1, kLastThree = 2, kLastFour = 3, kFromFirst = 4;
constexpr int kLadder50 = 1, kLadder60 = 2, kLadder75 = 3;
constexpr int kCountIn3 = 3, kCountIn5 = 4;

PracticeChoices tools(int buildUp, int ladder = 0, int countIn = 0)
{
    PracticeChoices choices;
    choices.buildUp = buildUp;
    choices.ladder = ladder;
    choices.countIn = countIn;
    return choices;
}

// Repeat mode over a tutorial, segment `index` current in `phase`, each segment played `count`
// times.
RepeatState at(int index, RepeatPhase phase = {}, int count = 5, PracticeChoices choices = {},
               const RecordMarks& records = kRecords, double length = kLength)
{
    RepeatState state;
    state.repeatMode = true;
    state.tutorial = true;
    state.segments = {records, int(records.size()) - 1, length};
    state.index = index;
    state.start = state.segments.start(index);
    state.end = state.segments.end(index);
    state.phase = phase;
    state.count = count;
    state.tools = choices;
    return state;
}

// The plays of the current segment from `state` on, as the window runs them: each jump's play
// becomes the one running, until the plan moves on. The play a jump announces, whose count-in
// the window holds, is the play that then runs, whose speed the window sets.
std::vector<RepeatPass> playsFrom(RepeatState state)
{
    std::vector<RepeatPass> plays{passNow(state).value()};
    for (auto jump = planRepeat(state).jump; jump && plays.size() < 50;
         jump = planRepeat(state).jump) {
        state.phase = jump->next.phase;
        plays.push_back(passNow(state).value());
        EXPECT_EQ(jump->next, plays.back());
        EXPECT_EQ(jump->loop.start, plays.back().start);
    }
    return plays;
}

TEST(TutorialSegments, RunFromPointToPointAndTheLastOneToTheMediasEnd)
{
    const TutorialSegments segments{kRecords, 3, kLength};
    const double bounds[][2] = {{0, 4}, {4, 5}, {5, 9}, {9, 14}, {14, 20}};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(segments.start(index), bounds[index][0]) << index;
        EXPECT_EQ(segments.end(index), bounds[index][1]) << index;
    }
    EXPECT_EQ(segments.point(-1), 4) << "before the first record: the first";
    EXPECT_EQ(segments.point(7), 14) << "after the last record: the last";
    EXPECT_EQ((TutorialSegments{kRecords, 3, 0}.end(4)), 0) << "the length not known yet";
    // Stop forgets the records while their text stays.
    const TutorialSegments stopped{kRecords, -1, kLength};
    EXPECT_EQ(stopped.point(2), 0);
    EXPECT_EQ(stopped.end(0), kLength);
    EXPECT_EQ((TutorialSegments{{}, 3, kLength}.point(1)), 0) << "no record read";
}

// Segment 5..9 at each play of the counts 2, 5 and endless: the jumps still to come, held by
// the player's loop, and the play the next jump begins.
TEST(RepeatPlan, PlaysLeftAtEachPlayOfTheCount)
{
    const struct {
        int count;
        int play;
        int jumpsLeft;  // 0: none, the engine moves on
        int nextPlay;
    } cases[] = {
        {2, 1, 1, 2},
        {2, 2, 0, 0},
        {5, 1, 4, 2},
        {5, 4, 1, 5},
        {5, 5, 0, 0},
        {5, 7, 0, 0},  // a count lowered below the play running
        {kEndlessRepeatCount, 1, 5000, 2},
        {kEndlessRepeatCount, 4800, 201, 0},  // the counter wraps
        {kEndlessRepeatCount, 0, 5001, 1},
    };
    for (const auto& c : cases) {
        const RepeatPlan plan = planRepeat(at(2, {c.play, 0}, c.count));
        const std::string what = std::to_string(c.count) + " at play " + std::to_string(c.play);
        if (c.jumpsLeft == 0) {
            EXPECT_EQ(plan.jump, std::nullopt) << what;
            EXPECT_EQ(plan.loop, std::nullopt) << what;
            EXPECT_EQ(plan.atSegmentEnd, AtSegmentEnd::MoveOn) << what;
            continue;
        }
        ASSERT_TRUE(plan.jump) << what;
        EXPECT_EQ(plan.loop, (PlayLoop{5, 9, c.jumpsLeft})) << what;
        EXPECT_EQ(plan.jump->loop, plan.loop) << what;
        EXPECT_EQ(plan.jump->next.phase, (RepeatPhase{c.nextPlay, 0})) << what;
        EXPECT_FALSE(plan.jump->stretchBegins) << what;
        EXPECT_EQ(plan.atSegmentEnd, AtSegmentEnd::JumpBack) << what;
    }
    EXPECT_EQ(playsFrom(at(2, {}, 5)).size(), 5u);
}

// The last segment repeats up to the media's end, and nothing follows it.
TEST(RepeatPlan, TheLastSegmentEndsWithTheMedia)
{
    const RepeatPlan last = planRepeat(at(4, {}, 3));
    EXPECT_EQ(last.loop, (PlayLoop{14, 20, 2}));
    EXPECT_EQ(last.ahead, Loops{});
    EXPECT_EQ(planRepeat(at(3, {3, 0}, 3)).ahead, (Loops{{14, 20, 2}}))
        << "forecast from the segment before it, whose plays are done";
}

// After the segment's plays the stretch ending with it plays as often, joined, then the engine
// moves on; on the last segment, 14..20, played twice.
TEST(RepeatPlan, BuildUpJoinsTheStretchAfterTheSegmentsPlays)
{
    const struct {
        const char* what;
        int buildUp;
        double stretchStart;
        int firstSegment;
    } cases[] = {
        {"the last two", kLastTwo, 9, 3},
        {"the last three", kLastThree, 5, 2},
        {"the last four", kLastFour, 4, 1},
        {"all from the first", kFromFirst, 0, 0},
    };
    for (const auto& c : cases) {
        const std::vector<RepeatPass> plays = playsFrom(at(4, {}, 2, tools(c.buildUp)));
        ASSERT_EQ(plays.size(), 4u) << c.what;
        for (int k = 0; k < 2; ++k) {
            EXPECT_FALSE(plays[k].joined) << c.what;
            EXPECT_EQ(plays[k].start, 14) << c.what;
            EXPECT_EQ(plays[k].firstSegment, 4) << c.what;
        }
        for (int k = 2; k < 4; ++k) {
            EXPECT_TRUE(plays[k].joined) << c.what;
            EXPECT_EQ(plays[k].phase, (RepeatPhase{2, k - 1})) << c.what;
            EXPECT_EQ(plays[k].start, c.stretchStart) << c.what;
            EXPECT_EQ(plays[k].end, 20) << c.what;
            EXPECT_EQ(plays[k].firstSegment, c.firstSegment) << c.what;
            EXPECT_EQ(plays[k].lastSegment, 4) << c.what;
            for (int record = 0; record <= 4; ++record)
                EXPECT_EQ(plays[k].joinsRecord(record), record >= c.firstSegment) << c.what;
        }
        EXPECT_FALSE(plays[1].joinsRecord(4)) << c.what;
        const RepeatPlan intoStretch = planRepeat(at(4, {2, 0}, 2, tools(c.buildUp)));
        EXPECT_EQ(intoStretch.loop, (PlayLoop{c.stretchStart, 20, 2})) << c.what;
        EXPECT_TRUE(intoStretch.jump->stretchBegins) << c.what;
        EXPECT_FALSE(planRepeat(at(4, {2, 1}, 2, tools(c.buildUp))).jump->stretchBegins) << c.what;
    }
    EXPECT_EQ(playsFrom(at(0, {}, 2, tools(kFromFirst))).size(), 2u)
        << "the first segment has no stretch before it";
    RepeatState renumbered = at(0, {}, 2, tools(kFromFirst));
    renumbered.start = 4;  // an undo made the segment playing the first one
    renumbered.end = 5;
    EXPECT_EQ(playsFrom(renumbered).size(), 2u) << "nor has one renumbered the first";
    RepeatState off = at(4, {2, 1}, 2, tools(kLastTwo));
    off.tools.buildUp = 0;
    EXPECT_FALSE(passNow(off)->joined) << "build-up switched off in the stretch";
    EXPECT_EQ(planRepeat(off).jump, std::nullopt);
}

// The speed ladder's step for each play, from the first on; a joined stretch climbs it again.
TEST(RepeatPlan, TheLadderGivesEachPlayItsStep)
{
    const struct {
        int ladder;
        int count;
        int buildUp;
        Percents percents;
    } cases[] = {
        {kLadder50, 2, 0, {50, 75}},
        {kLadder50, 5, 0, {50, 75, 100, 100, 100}},
        {kLadder60, 2, 0, {60, 80}},
        {kLadder60, 5, 0, {60, 80, 100, 100, 100}},
        {kLadder75, 2, 0, {75, 100}},
        {kLadder75, 5, 0, {75, 100, 100, 100, 100}},
        {kLadder50, 2, kLastTwo, {50, 75, 50, 75}},
        {0, 2, 0, {std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases) {
        Percents percents;
        for (const RepeatPass& play : playsFrom(at(2, {}, c.count, tools(c.buildUp, c.ladder))))
            percents.push_back(play.ladderPercent);
        EXPECT_EQ(percents, c.percents) << "ladder " << c.ladder << ", count " << c.count;
    }
    EXPECT_EQ(passNow(at(2, {0, 0}, kEndlessRepeatCount, tools(0, kLadder50)))->ladderPercent, 100)
        << "the endless count's play after its wrap";
}

// A count-in holds the first frame of a play at least as long as itself: the segment's own
// plays, or the joined stretch's when the segment is shorter.
TEST(RepeatPlan, TheCountInHoldsAPlayAsLongAsItself)
{
    const struct {
        const char* what;
        int index;
        RepeatPhase phase;
        PracticeChoices choices;
        int now;   // the play running
        int next;  // the play the next jump begins
    } cases[] = {
        {"a 4 s segment, 3 s", 2, {1, 0}, tools(0, 0, kCountIn3), 3, 3},
        {"a 5 s segment, 5 s", 3, {1, 0}, tools(0, 0, kCountIn5), 5, 5},
        {"a 4 s segment, 5 s", 2, {1, 0}, tools(0, 0, kCountIn5), 0, 0},
        {"a 1 s segment, 3 s", 1, {1, 0}, tools(0, 0, kCountIn3), 0, 0},
        {"into its 5 s stretch", 1, {5, 0}, tools(kLastTwo, 0, kCountIn3), 0, 3},
        {"in its stretch", 1, {5, 1}, tools(kLastTwo, 0, kCountIn3), 3, 3},
        {"off", 2, {1, 0}, tools(0), 0, 0},
    };
    for (const auto& c : cases) {
        const RepeatState state = at(c.index, c.phase, 5, c.choices);
        EXPECT_EQ(passNow(state)->countInSeconds, c.now) << c.what;
        EXPECT_EQ(planRepeat(state).jump->next.countInSeconds, c.next) << c.what;
    }
}

// Repeat off, a video without segments, or a tutorial of one record: no play is planned, and
// the player gets no loop and nothing ahead.
TEST(RepeatPlan, WithoutSegmentsToRepeatThePlayerGetsNoLoop)
{
    const RecordMarks one{{4}};
    RepeatState off = at(2);
    off.repeatMode = false;
    RepeatState video = at(2);
    video.tutorial = false;
    const struct {
        const char* what;
        RepeatState state;
        AtSegmentEnd atEnd;
    } cases[] = {
        {"repeat off", off, AtSegmentEnd::MoveOn},
        {"a video without its file", video, AtSegmentEnd::Wait},
        {"one record", at(0, {}, 5, {}, one), AtSegmentEnd::Wait},
        {"one record, its plays done", at(0, {5, 0}, 5, {}, one), AtSegmentEnd::MoveOn},
        {"no record", at(0, {}, 5, {}, {}), AtSegmentEnd::Wait},
    };
    for (const auto& c : cases) {
        const RepeatPlan plan = planRepeat(c.state);
        EXPECT_EQ(passNow(c.state), std::nullopt) << c.what;
        EXPECT_EQ(plan.jump, std::nullopt) << c.what;
        EXPECT_EQ(plan.loop, std::nullopt) << c.what;
        EXPECT_EQ(plan.ahead, Loops{}) << c.what;
        EXPECT_EQ(plan.atSegmentEnd, c.atEnd) << c.what;
    }
}

// The player makes the jumps of a segment that has a length; the tick makes the others, and
// leaves a loop the player holds alone while the media's length is not known.
TEST(RepeatPlan, TheTickJumpsWhereThePlayerCannot)
{
    RepeatState noLength = at(2);
    noLength.start = noLength.end = 9;  // a point moved onto the one before
    const RepeatPlan tick = planRepeat(noLength);
    EXPECT_EQ(tick.loop, std::nullopt);
    EXPECT_EQ(tick.jump->loop, (PlayLoop{9, 9, 4}));
    EXPECT_EQ(tick.atSegmentEnd, AtSegmentEnd::JumpBack);
    EXPECT_EQ(tick.ahead, (Loops{{9, 14, 4}, {14, 20, 4}})) << "the next segments still follow";

    const RepeatPlan unknown = planRepeat(at(2, {}, 5, {}, kRecords, 0));
    EXPECT_EQ(unknown.loop, (PlayLoop{5, 9, 4}));
    EXPECT_EQ(unknown.atSegmentEnd, AtSegmentEnd::Wait);
}

// What the player meets after its loop: the rest of the segment's plays, its stretch, then the
// plays of each segment after it.
TEST(RepeatPlan, TheLoopsAheadFollowTheSegmentsInTurn)
{
    const struct {
        const char* what;
        RepeatState state;
        Loops ahead;
    } cases[] = {
        {"the next segments", at(2, {}, 2), {{9, 14, 1}, {14, 20, 1}}},
        {"its plays done", at(2, {2, 0}, 2), {{9, 14, 1}, {14, 20, 1}}},
        {"with their stretches",
         at(2, {}, 2, tools(kLastTwo)),
         {{4, 9, 2}, {9, 14, 1}, {5, 14, 2}, {14, 20, 1}, {9, 20, 2}}},
        {"in the stretch",
         at(2, {2, 1}, 2, tools(kLastTwo)),
         {{9, 14, 1}, {5, 14, 2}, {14, 20, 1}, {9, 20, 2}}},
        {"a single play", at(2, {}, 1), {}},
        {"a single play and its stretch", at(2, {}, 1, tools(kLastTwo)), {{5, 14, 1}, {9, 20, 1}}},
    };
    for (const auto& c : cases) EXPECT_EQ(planRepeat(c.state).ahead, c.ahead) << c.what;
}

// No more than kMostJumpsAhead jumps are forecast, the loop the player holds counted in.
TEST(RepeatPlan, TheForecastStopsAtTheJumpsAPlayerLaysOut)
{
    RecordMarks many;
    for (int second = 1; second <= 150; ++second) many.push_back({double(second)});
    const auto sum = [](const Loops& loops) {
        return std::accumulate(loops.begin(), loops.end(), 0,
                               [](int jumps, const PlayLoop& loop) { return jumps + loop.jumps; });
    };
    const RepeatPlan plan = planRepeat(at(10, {}, 3, {}, many, 200));
    EXPECT_EQ(plan.loop, (PlayLoop{10, 11, 2}));
    ASSERT_EQ(plan.ahead.size(), 99u);
    EXPECT_EQ(plan.ahead.front(), (PlayLoop{11, 12, 2}));
    EXPECT_EQ(plan.ahead.back(), (PlayLoop{109, 110, 2}));
    EXPECT_EQ(plan.loop->jumps + sum(plan.ahead), kMostJumpsAhead);

    const RepeatPlan endless = planRepeat(at(2, {}, kEndlessRepeatCount));
    EXPECT_EQ(endless.loop, (PlayLoop{5, 9, 5000}));
    EXPECT_EQ(endless.ahead, Loops{}) << "the loop held takes all the jumps";
}

}  // namespace
