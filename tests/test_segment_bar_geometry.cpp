/*
 * Checks the arithmetic behind the segment bar on plain numbers and rectangles, without a window
 * or a player. A scale built from a length and a bar turns times into pixels and back, and the
 * tick functions work through it, while the nearest point, the moved time and the opacity are
 * worked out from times alone. Points are named by their index in the list of marks, so the order
 * of that list is part of what is tested. Mostly, tables of cases put values on both sides of each
 * limit.
 */
#include "playback/segment_bar_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// 40 s on a bar from x = 10 whose last pixel is x = 410: 10 pixels a second.
const QRect kBar(10, 100, 401, 6);

// Keeps the order given, unsorted, and marks every point as an ordinary one, not a rhythm one.
RecordMarks marksAt(std::initializer_list<double> seconds)
{
    RecordMarks marks;
    for (double s : seconds) marks.push_back({s, false});
    return marks;
}

TEST(SegmentBarGeometry, TimesAndPixelsMapOntoEachOtherInsideTheMedia)
{
    const SegmentBarScale scale(40, kBar);
    ASSERT_TRUE(scale.isValid());
    // On this bar x = 10 + 10 * seconds, so 12.25 s gives 132.5: fractions of a pixel are kept.
    // Times outside the media go to the nearer end, but infinity, like NaN, goes to the start.
    const struct {
        double seconds;
        double x;
    } toPixel[] = {{0, 10},  {40, 410}, {20, 210},  {12.25, 132.5},
                   {-5, 10}, {55, 410}, {kNaN, 10}, {kInf, 10}};
    for (const auto& c : toPixel) EXPECT_DOUBLE_EQ(scale.pixelOf(c.seconds), c.x) << c.seconds;
    const struct {
        double x;
        double seconds;
    } toTime[] = {{10, 0}, {410, 40}, {210, 20}, {132.5, 12.25}, {-300, 0}, {2000, 40}};
    for (const auto& c : toTime) EXPECT_DOUBLE_EQ(scale.timeAt(c.x), c.seconds) << c.x;
}

// A stream, a length not read yet, or a bar squeezed to nothing: no scale, no division by zero.
TEST(SegmentBarGeometry, AnUnknownLengthOrABarWithoutWidthHasNoScale)
{
    // The scale needs a finite length above zero and at least two pixels. A bar one pixel wide
    // fails like an empty one, since there is no distance between its first and last pixel.
    const struct {
        double length;
        QRect bar;
    } cases[] = {{0, kBar},
                 {-3, kBar},
                 {kNaN, kBar},
                 {kInf, kBar},
                 {40, QRect(10, 0, 1, 6)},
                 {40, QRect(10, 0, 0, 6)},
                 {40, segmentBarLayout(QSize(0, 0)).bar}};
    for (const auto& c : cases) {
        const SegmentBarScale scale(c.length, c.bar);
        EXPECT_FALSE(scale.isValid()) << c.length << " over " << c.bar.width();
        // Without a scale the functions still answer: time 0, no tick under the pointer, and as
        // many columns as asked for, all empty.
        EXPECT_EQ(scale.timeAt(200), 0);
        EXPECT_FALSE(tickAt(marksAt({5}), scale, 60, 6));
        EXPECT_EQ(tickColumns(marksAt({5}), scale, 400), std::vector<std::uint8_t>(400, NoTick));
    }
}

TEST(SegmentBarGeometry, APressTakesTheNearestTickWithinReach)
{
    const SegmentBarScale scale(40, kBar);
    // 5 s at x = 60, two equal points at x = 110, 30 s at x = 310.
    const RecordMarks marks = marksAt({5, 10, 10, 30});
    // The reach is in pixels to either side: 65.5 is 5.5 from the tick at 60 and hits, 66.5 is 6.5
    // away and misses. At 84 the distances are 24 and 26, so record 0 wins; at 86 they are
    // reversed.
    const struct {
        double x;
        double reach;
        std::optional<int> record;
    } cases[] = {
        {60, 6, 0},           {65.5, 6, 0},
        {54.5, 6, 0},         {66.5, 6, std::nullopt},
        {110, 6, 1},          {112, 6, 1},  // equal points: the first
        {84, 30, 0},          {86, 30, 1},  // between two: the nearer
        {310, 6, 3},          {410, 6, std::nullopt},
        {0, 6, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(tickAt(marks, scale, c.x, c.reach), c.record) << c.x;
    EXPECT_FALSE(tickAt({}, scale, 60, 6));
}

TEST(SegmentBarGeometry, TheNearestPointInTimeIsTheOneTheHoverNames)
{
    // The point at 2 s stands last on purpose of the cases below: marks need not be in time order.
    // From 3.4 s it is 1.4 away against 1.6 for the 5, so record 4 is named; from 3.6 s it is the
    // other way round. Of the two equal points the first is named.
    const RecordMarks marks = marksAt({5, 10, 10, 30, 2});
    const struct {
        double seconds;
        std::optional<int> record;
    } cases[] = {{0, 4}, {3.4, 4}, {3.6, 0}, {9, 1}, {10, 1}, {19.9, 1}, {20.1, 3}, {1000, 3}};
    for (const auto& c : cases) EXPECT_EQ(nearestMark(marks, c.seconds), c.record) << c.seconds;
    EXPECT_FALSE(nearestMark({}, 3));
}

TEST(SegmentBarGeometry, AMovedPointStaysInsideTheMediaToTheMillisecond)
{
    const struct {
        double seconds;
        double length;
        double moved;
    } cases[] = {
        {12.25, 40, 12.25}, {12.34567, 40, 12.346}, {-3, 40, 0}, {0, 40, 0},
        {45, 40, 40},       {40.0004, 40.0004, 40},  // never past the end by rounding
        {kNaN, 40, 0},      {kInf, 40, 0},           // not a time at all
        {100.5, 0, 100.5},  {100.5, kNaN, 100.5},    // a length not known bounds nothing
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(movedPointTime(c.seconds, c.length), c.moved)
            << c.seconds << " of " << c.length;
}

// However many records, a paint draws one line per pixel column at most; both kinds show
// where they meet, and a record past the end sits at the end.
TEST(SegmentBarGeometry, TickColumnsGatherRecordsByPixel)
{
    const SegmentBarScale scale(40, kBar);
    // Columns count from the bar's left edge. 5 s and 5.01 s give 50 and 50.1 and so share column
    // 50, and 39.99 s and the clamped 55 s share column 400. Five records thus fill three columns.
    RecordMarks marks = {{5, false}, {5.01, true}, {20, false}, {39.99, false}, {55, true}};
    const std::vector<std::uint8_t> columns = tickColumns(marks, scale, kBar.width());
    ASSERT_EQ(columns.size(), std::size_t(kBar.width()));
    EXPECT_EQ(columns[50], SegmentTick | RhythmTick);
    EXPECT_EQ(columns[200], SegmentTick);
    EXPECT_EQ(columns[400], SegmentTick | RhythmTick);
    EXPECT_EQ(std::count(columns.begin(), columns.end(), NoTick), kBar.width() - 3);

    RecordMarks many;
    // A record each millisecond puts about 100 on a pixel, and the kinds alternate, so every
    // column, even the half-filled ones at the ends, must show both.
    for (int i = 0; i < 40000; ++i) many.push_back({i * 0.001, i % 2 == 1});
    const std::vector<std::uint8_t> dense = tickColumns(many, scale, kBar.width());
    EXPECT_EQ(std::count(dense.begin(), dense.end(), SegmentTick | RhythmTick), kBar.width());
}

TEST(SegmentBarGeometry, TheSegmentBarHoldsThenFades)
{
    // Opacity stays 1 up to and including the hold, then falls evenly to 0 over the fade, so half
    // the fade gives 0.5. A negative time since the last showing counts as hidden.
    const struct {
        std::int64_t since;
        std::int64_t hold;
        double opacity;
    } cases[] = {{0, 2000, 1},
                 {2000, 2000, 1},
                 {2000 + kSegmentBarFadeMs / 2, 2000, 0.5},
                 {2000 + kSegmentBarFadeMs, 2000, 0},
                 {100000, 2000, 0},
                 {2500, 3000, 1},
                 {-1, 2000, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(segmentBarOpacity(c.since, c.hold), c.opacity)
            << c.since << " of " << c.hold;
}

TEST(SegmentBarGeometry, TheBandLiesAcrossTheBottomWithTheBarInsideIt)
{
    // The sizes run from tiny to very large to test both limits: the bar stays at least 6 pixels
    // high and the band at most 72.
    for (const QSize area :
         {QSize(581, 436), QSize(1280, 1024), QSize(120, 60), QSize(3840, 2160)}) {
        const SegmentBarLayout layout = segmentBarLayout(area);
        // QRect::bottom is the last row inside the rectangle, hence the height less one.
        EXPECT_EQ(layout.band.bottom(), area.height() - 1) << area.width();
        EXPECT_EQ(layout.band.width(), area.width());
        EXPECT_TRUE(layout.band.contains(layout.bar)) << area.width();
        EXPECT_GE(layout.bar.height(), 6);
        EXPECT_LE(layout.band.height(), 72);
    }
}

}  // namespace
