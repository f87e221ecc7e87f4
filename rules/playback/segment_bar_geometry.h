#pragma once

#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>
#include <vector>

#include "segments/tutorial_records.h"

// Where the segment bar lies over a video area of the given size: a band across the bottom that
// takes the mouse, and inside it the bar that stands for the whole media.
struct SegmentBarLayout {
    QRect band;
    QRect bar;
};
SegmentBarLayout segmentBarLayout(const QSize& area);

// Times along the bar: 0 at its left edge, the media's length at its right edge. A length that
// is unknown (0, negative, not finite) or a bar without width has no scale.
class SegmentBarScale {
public:
    SegmentBarScale(double length, const QRect& bar);
    bool isValid() const { return valid_; }
    double length() const { return length_; }

    // The x of a time, times outside the media at the nearer end.
    double pixelOf(double seconds) const;
    // The time at an x, clamped to the media.
    double timeAt(double x) const;

private:
    bool valid_;
    double length_;
    double left_;
    double width_;
};

// The record whose tick lies nearest x, if it lies within `reach` pixels; of ticks at the same
// place the first record.
std::optional<int> tickAt(const RecordMarks& marks, const SegmentBarScale& scale, double x,
                          double reach);
// The record nearest in time to `seconds`; nullopt when there are none.
std::optional<int> nearestMark(const RecordMarks& marks, double seconds);

// A moved point's time: inside the media (from 0 only, while its length is unknown), to the
// millisecond.
double movedPointTime(double seconds, double length);

// What the bar's pixel columns show, one entry per column from the bar's left edge: tick
// kinds or'ed together, so that a paint draws at most one line per column however many
// records there are.
enum TickColumn : std::uint8_t { NoTick = 0, SegmentTick = 1, RhythmTick = 2 };
std::vector<std::uint8_t> tickColumns(const RecordMarks& marks, const SegmentBarScale& scale,
                                      int columns);

// How opaque the segment bar is `sinceShownMs` after the mouse last moved (or T was pressed),
// held fully for `holdMs`, then fading out.
inline constexpr int kSegmentBarFadeMs = 400;
double segmentBarOpacity(std::int64_t sinceShownMs, std::int64_t holdMs);
