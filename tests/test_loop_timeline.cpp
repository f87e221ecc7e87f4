#include "playback/loop_timeline.h"

#include <gtest/gtest.h>

#include "qstring_printer.h"

namespace {

using Part = LoopTimeline::Part;
using Parts = std::vector<Part>;

// A loop is its start, its end and how many times more it plays. The limit of 200 jumps is far
// above what most cases need, so only those that pass a small one are cut.
LoopTimeline laidOut(const std::vector<PlayLoop>& loops, double from = 0, int mostJumps = 200)
{
    return LoopTimeline::of(loops, from, 20, mostJumps);
}

// A stretch 10..12 three times more, then one 12..15 once more, in 20 s of media:
// 0..12, 10..12, 10..12, 10..15, 12..20, beginning at 0, 12, 14, 16, 21 on the timeline.
const LoopTimeline kTwoLoops = laidOut({{10, 12, 3}, {12, 15, 1}});

TEST(LoopTimeline, LaysOutTheLoopsPlayMeetsInTurn)
{
    // Each jump back ends one part and begins the next, and the last pass runs on: {10, 12, 2}
    // gives 0..12, 10..12 and 10..20. A repeated entry for the same loop adds no pass. Loops that
    // are empty, have a count of zero, end past the media or lie behind the start are passed over.
    // cut is set as soon as the jumps reach the limit, even if no further one was due.
    const struct {
        const char* what;
        std::vector<PlayLoop> loops;
        double from;
        int mostJumps;
        Parts parts;
        bool cut;
    } cases[] = {
        {"no loop", {}, 0, 200, {{0, 20}}, false},
        {"one loop, its last pass running on",
         {{10, 12, 2}},
         0,
         200,
         {{0, 12}, {10, 12}, {10, 20}},
         false},
        {"the next segment's loop",
         {{10, 12, 1}, {12, 15, 2}},
         0,
         200,
         {{0, 12}, {10, 15}, {12, 15}, {12, 20}},
         false},
        {"a joined stretch after the segment",
         {{10, 12, 1}, {6, 12, 2}},
         0,
         200,
         {{0, 12}, {10, 12}, {6, 12}, {6, 20}},
         false},
        {"the loop set and the same again forecast",
         {{10, 12, 1}, {10, 12, 1}, {12, 15, 1}},
         0,
         200,
         {{0, 12}, {10, 15}, {12, 20}},
         false},
        {"a loop behind the start", {{2, 4, 1}, {10, 12, 1}}, 5, 200, {{0, 12}, {10, 20}}, false},
        {"a loop that ends before one met",
         {{10, 12, 1}, {4, 8, 1}},
         0,
         200,
         {{0, 12}, {10, 20}},
         false},
        {"empty loops and loops past the end",
         {{5, 5, 1}, {6, 8, 0}, {18, 21, 1}},
         0,
         200,
         {{0, 20}},
         false},
        {"more jumps than laid out", {{10, 12, 5}}, 0, 2, {{0, 12}, {10, 12}, {10, 20}}, true},
        {"as many jumps as laid out", {{10, 12, 2}}, 0, 2, {{0, 12}, {10, 12}, {10, 20}}, true},
        {"the next loop beyond the jumps",
         {{10, 12, 2}, {12, 15, 1}},
         0,
         2,
         {{0, 12}, {10, 12}, {10, 20}},
         true},
    };
    for (const auto& c : cases) {
        const LoopTimeline timeline = laidOut(c.loops, c.from, c.mostJumps);
        EXPECT_EQ(timeline.parts, c.parts) << c.what;
        EXPECT_EQ(timeline.cut, c.cut) << c.what;
    }
}

TEST(LoopTimeline, MapsTimelineTimeToTheMediasOwnTime)
{
    // The parts begin at 0, 12, 14, 16 and 21, and a boundary belongs to the part it opens. 17.5
    // is 1.5 into part 3, which starts at media time 10, hence 11.5. The very end, 29, still
    // belongs to the last part.
    const struct {
        double t;
        int part;
        double media;
    } cases[] = {
        {0, 0, 0},
        {11.9, 0, 11.9},
        {12, 1, 10},
        {13.5, 1, 11.5},
        {14, 2, 10},
        {17.5, 3, 11.5},
        {20.99, 3, 14.99},
        {21, 4, 12},
        {29, 4, 20},
        // A report rounded a hair below a boundary is still the new part's first frame.
        {14 - 1e-9, 2, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kTwoLoops.partAt(c.t), c.part) << c.t;
        EXPECT_NEAR(kTwoLoops.mediaTime(c.t), c.media, 1e-6) << c.t;
        // The way back needs the part, because media time 11.5 occurs at 11.5, 13.5, 15.5 and 17.5
        // on the timeline.
        EXPECT_NEAR(kTwoLoops.timelineTime(c.part, c.media), c.t, 1e-6) << c.t;
    }
}

TEST(LoopTimeline, FindsWherePlayingAndWantedFirstDiffer)
{
    const LoopTimeline plain = LoopTimeline::whole(20);
    // Take "a count raised": from part 2 the playing timeline jumps once more, then in part 3 runs
    // through 12, while the wanted one jumps again. So one jump is shared, and they differ at
    // media 12, timeline 16 + 2 = 18, where wanted part 2 resumes at 10. The last field tells a
    // jump from playing straight on, when resume equals media. Past a cut nothing is known, so no
    // difference is reported there.
    const struct {
        const char* what;
        LoopTimeline playing;
        int part;
        LoopTimeline wanted;
        std::optional<Divergence> difference;
    } cases[] = {
        {"the same loops", kTwoLoops, 1, laidOut({{10, 12, 2}, {12, 15, 1}}, 11), std::nullopt},
        {"the first pass of the next segment, forecast", kTwoLoops, 3, laidOut({{12, 15, 1}}, 13),
         std::nullopt},
        {"a loop set while the media plays as it is", plain, 0, laidOut({{10, 12, 3}}, 11),
         Divergence{0, 12, 12, 1, 10, true}},
        {"repeat off mid-pass", kTwoLoops, 1, laidOut({}, 11), Divergence{0, 12, 14, 0, 12, false}},
        {"a count raised", kTwoLoops, 2, laidOut({{10, 12, 3}, {12, 15, 1}}, 11),
         Divergence{1, 12, 18, 2, 10, true}},
        {"a count lowered", kTwoLoops, 1, laidOut({{10, 12, 1}, {12, 15, 1}}, 11),
         Divergence{1, 12, 16, 1, 12, false}},
        {"a later point ahead", kTwoLoops, 1, laidOut({{10, 12, 2}, {12, 16, 1}}, 11),
         Divergence{2, 15, 21, 2, 15, false}},
        {"a point ahead deleted for an earlier one", kTwoLoops, 1,
         laidOut({{10, 12, 2}, {12, 14, 1}}, 11), Divergence{2, 14, 20, 3, 12, true}},
        {"a joined stretch from elsewhere", kTwoLoops, 3, laidOut({{6, 15, 1}}, 13),
         Divergence{0, 15, 21, 1, 6, true}},
        // Laid out only once it plays its last part.
        {"past where the playing one was cut", laidOut({{10, 12, 5}}, 0, 2), 1,
         laidOut({{10, 12, 4}}, 11), std::nullopt},
        {"the playing one in the part where it was cut", laidOut({{10, 12, 5}}, 0, 2), 2,
         laidOut({{10, 12, 3}}, 11), Divergence{0, 12, 16, 1, 10, true}},
        {"past where the wanted one is cut", kTwoLoops, 1, laidOut({{10, 12, 5}}, 11, 2),
         std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Divergence> found = firstDifference(c.playing, c.part, c.wanted);
        // Ends the test on a mismatch, so that both optionals hold a value wherever they are read
        // below.
        ASSERT_EQ(found.has_value(), c.difference.has_value()) << c.what;
        if (!found) continue;
        EXPECT_EQ(found->jumpsBefore, c.difference->jumpsBefore) << c.what;
        EXPECT_DOUBLE_EQ(found->media, c.difference->media) << c.what;
        EXPECT_DOUBLE_EQ(found->at, c.difference->at) << c.what;
        EXPECT_EQ(found->part, c.difference->part) << c.what;
        EXPECT_DOUBLE_EQ(found->resume, c.difference->resume) << c.what;
        EXPECT_EQ(found->jump, c.difference->jump) << c.what;
    }
}

// Media time 11 lies in parts 0 to 3 of kTwoLoops, and the jumps still wanted pick among them: two
// left means part 1. Where no part has the same future, the result is empty.
TEST(LoopTimeline, ASeekStaysOnTheTimelineOnlyWhereItPlaysOnAsWanted)
{
    // Inside the loop with two jumps left: the first pass.
    EXPECT_EQ(partPlayingOnAs(kTwoLoops, laidOut({{10, 12, 2}, {12, 15, 1}}, 11), 11), 1);
    // Before the loop, with all its jumps ahead.
    EXPECT_EQ(partPlayingOnAs(kTwoLoops, laidOut({{10, 12, 3}, {12, 15, 1}}, 3), 3), 0);
    // Into the next segment after the loop is done.
    EXPECT_EQ(partPlayingOnAs(kTwoLoops, laidOut({{12, 15, 1}}, 13), 13), 3);
    // Past every loop.
    EXPECT_EQ(partPlayingOnAs(kTwoLoops, laidOut({}, 18), 18), 4);
    // Jumps already played would be needed again, or the loop is another one.
    EXPECT_FALSE(partPlayingOnAs(kTwoLoops, laidOut({{10, 12, 4}, {12, 15, 1}}, 11), 11));
    // The loop starts at 9 instead of 10, so no part goes on as wanted although the counts agree.
    EXPECT_FALSE(partPlayingOnAs(kTwoLoops, laidOut({{9, 12, 2}, {12, 15, 1}}, 11), 11));
}

TEST(LoopTimeline, WritesTheTimelineWithTheFileNameTakenLiterally)
{
    const QString name = QStringLiteral("/v/a,b;%2%c 舞.mp4");
    // The length counts UTF-8 bytes, 19 here against 17 characters, and lets the name hold commas,
    // semicolons and percent signs unescaped. The text is joined with +, since arg() would take
    // the %2 in the name for a placeholder.
    const QString source =
        QStringLiteral("%") + QString::number(name.toUtf8().size()) + QStringLiteral("%") + name;
    // The parts are 0..2.25, 1.5..2.25 and 1.5..9, written as start and length, hence 2.25 and
    // then 0.75. The last has no length and plays to the end of the file.
    EXPECT_EQ(edlAddress(name, LoopTimeline::of({{1.5, 2.25, 2}}, 0, 9, 200)),
              QStringLiteral("edl://") + source + ",0.000000000,2.250000000;" + source
                  + ",1.500000000,0.750000000;" + source + ",1.500000000");
    // Every part but the last has its length, also where it ends with the media.
    EXPECT_EQ(edlAddress(name, LoopTimeline::of({{1.5, 9, 1}}, 0, 9, 200)),
              QStringLiteral("edl://") + source + ",0.000000000,9.000000000;" + source
                  + ",1.500000000");
}

}  // namespace
