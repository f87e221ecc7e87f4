#include "playback/loop_timeline.h"

#include <gtest/gtest.h>

#include "qstring_printer.h"

namespace {

// 2 s of media up to a stretch 10..12, three passes more, then 8 s of rest:
// part 0 is 0..12, passes 1..3 begin at 12, 14, 16, the rest (part 4) at 18.
const LoopTimeline kLoop{10, 12, 3, 20};

TEST(LoopTimeline, MapsTimelineTimeToTheMediasOwnTime)
{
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
        {17.99, 3, 11.99},
        {18, 4, 12},
        {25, 4, 19},
        // A report rounded a hair below a boundary is still the new part's first frame.
        {14 - 1e-9, 2, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kLoop.partAt(c.t), c.part) << c.t;
        EXPECT_NEAR(kLoop.mediaTime(c.t), c.media, 1e-6) << c.t;
        EXPECT_NEAR(kLoop.timelineTime(c.part, c.media), c.t, 1e-6) << c.t;
    }
}

TEST(LoopTimeline, CountsTheJumpsAheadAndWhereEachOneFalls)
{
    EXPECT_EQ(kLoop.jumpsLeftIn(0), 3);
    EXPECT_EQ(kLoop.jumpsLeftIn(2), 1);
    EXPECT_EQ(kLoop.jumpsLeftIn(3), 0);
    EXPECT_EQ(kLoop.jumpsLeftIn(4), 0);
    EXPECT_EQ(kLoop.jumpEnding(0), 12);
    EXPECT_EQ(kLoop.jumpEnding(2), 16);
    // The last pass runs on into the rest with no jump.
    EXPECT_FALSE(kLoop.jumpEnding(3));
    EXPECT_FALSE(kLoop.jumpEnding(4));
}

TEST(LoopTimeline, FindsWhereContinuousPlayReachesAMediaTime)
{
    EXPECT_EQ(kLoop.reachedAhead(0, 5, 11), 11);
    EXPECT_EQ(kLoop.reachedAhead(2, 10.5, 12), 16);  // the end of the pass itself
    // From the last pass, play runs on into the rest.
    EXPECT_EQ(kLoop.reachedAhead(3, 11, 15), 21);
    EXPECT_EQ(kLoop.reachedAhead(4, 13, 15), 21);
    // Past the end of a pass that jumps back, or behind the position: never reached.
    EXPECT_FALSE(kLoop.reachedAhead(1, 11, 15));
    EXPECT_FALSE(kLoop.reachedAhead(0, 11, 5));
}

TEST(LoopTimeline, ASeekKeepsTheJumpsAheadOrSaysItCannot)
{
    EXPECT_EQ(kLoop.partForSeek(2, 10.5), 2);
    EXPECT_EQ(kLoop.partForSeek(0, 3), 0);
    EXPECT_EQ(kLoop.partForSeek(0, 11), 0);
    EXPECT_EQ(kLoop.partForSeek(2, 15), 4);
    EXPECT_EQ(kLoop.partForSeek(4, 19), 4);
    // Before the stretch from a pass, or back into it from the rest: the passes played are gone.
    EXPECT_FALSE(kLoop.partForSeek(2, 3));
    EXPECT_FALSE(kLoop.partForSeek(4, 11));
    EXPECT_EQ(kLoop.partFor(11), 0);
    EXPECT_EQ(kLoop.partFor(12), 4);
}

TEST(LoopTimeline, WritesTheTimelineWithTheFileNameTakenLiterally)
{
    const QString name = QStringLiteral("/v/a,b;%2%c 舞.mp4");
    const QString source =
        QStringLiteral("%") + QString::number(name.toUtf8().size()) + QStringLiteral("%") + name;
    EXPECT_EQ(edlAddress(name, LoopTimeline{1.5, 2.25, 2, 9}),
              QStringLiteral("edl://") + source + ",0.000000000,2.250000000;" + source
                  + ",1.500000000,0.750000000;" + source + ",1.500000000,0.750000000;" + source
                  + ",2.250000000");
    // A stretch that ends the media has no rest after it.
    EXPECT_FALSE(edlAddress(name, LoopTimeline{1.5, 9, 1, 9}).endsWith(",9.000000000"));
    EXPECT_TRUE(edlAddress(name, LoopTimeline{1.5, 9, 1, 9}).endsWith(",7.500000000"));
}

}  // namespace
