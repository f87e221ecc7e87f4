/*
 * Places the segment bar over the video and converts between media times and pixels on it.
 * SegmentBarScale holds the conversion, and both the hit test and the tick painting go through it,
 * so a click and a drawn tick agree on where a record lies. An invalid scale yields no hits and no
 * ticks. The remaining functions round a moved point's time and fade the bar out.
 */
#include "playback/segment_bar_geometry.h"

#include <algorithm>
#include <cmath>

SegmentBarLayout segmentBarLayout(const QSize& area)
{
    // For a 1280 by 720 area the band is 72 high (80 before the clamp), the margin 25 and the bar
    // 10 high.
    const int height = std::clamp(area.height() / 9, 40, 72);
    const int margin = std::max(8, area.width() / 50);
    const int barHeight = std::max(6, height / 7);
    const QRect band(0, area.height() - height, area.width(), height);
    const int barTop = band.bottom() - height / 4 - barHeight;
    return {band, QRect(margin, barTop, std::max(0, area.width() - 2 * margin), barHeight)};
}

// The width is taken less one so that the media's end falls on the bar's last pixel column, not
// one past it. Requiring a bar wider than 1 keeps timeAt from dividing by zero.
SegmentBarScale::SegmentBarScale(double length, const QRect& bar)
    : valid_(std::isfinite(length) && length > 0 && bar.width() > 1), length_(valid_ ? length : 0),
      left_(bar.left()), width_(bar.width() - 1)
{
}

double SegmentBarScale::pixelOf(double seconds) const
{
    if (!valid_) return left_;
    const double inside = std::isfinite(seconds) ? std::clamp(seconds, 0.0, length_) : 0.0;
    return left_ + inside / length_ * width_;
}

double SegmentBarScale::timeAt(double x) const
{
    if (!valid_) return 0;
    return std::clamp((x - left_) / width_, 0.0, 1.0) * length_;
}

std::optional<int> tickAt(const RecordMarks& marks, const SegmentBarScale& scale, double x,
                          double reach)
{
    if (!scale.isValid()) return std::nullopt;
    std::optional<int> nearest;
    double best = reach;
    for (std::size_t index = 0; index < marks.size(); ++index) {
        const double distance = std::abs(scale.pixelOf(marks[index].seconds) - x);
        // The strict comparison keeps the first of equally near ticks; the second test admits a
        // tick lying exactly `reach` away while none has been found.
        if (distance < best || (distance == best && !nearest)) {
            best = distance;
            nearest = int(index);
        }
    }
    return nearest;
}

std::optional<int> nearestMark(const RecordMarks& marks, double seconds)
{
    std::optional<int> nearest;
    double best = INFINITY;
    for (std::size_t index = 0; index < marks.size(); ++index) {
        const double distance = std::abs(marks[index].seconds - seconds);
        if (distance < best) {
            best = distance;
            nearest = int(index);
        }
    }
    return nearest;
}

double movedPointTime(double seconds, double length)
{
    double moved = std::isfinite(seconds) ? std::round(std::max(seconds, 0.0) * 1000) / 1000 : 0.0;
    // Rounded down at the end, so a point never lands past the media; a length not known
    // bounds nothing.
    if (std::isfinite(length) && length > 0)
        moved = std::min(moved, std::floor(length * 1000) / 1000);
    return moved;
}

std::vector<std::uint8_t> tickColumns(const RecordMarks& marks, const SegmentBarScale& scale,
                                      int columns)
{
    // A negative column count gives an empty result, and returning on empty keeps the clamp below
    // from getting an upper bound under its lower one.
    std::vector<std::uint8_t> kinds(std::size_t(std::max(columns, 0)), NoTick);
    if (!scale.isValid() || kinds.empty()) return kinds;
    const double left = scale.pixelOf(0);
    for (const RecordMark& mark : marks) {
        // Taking off the bar's left edge turns an x in the video area into a column index.
        const auto column = std::lround(scale.pixelOf(mark.seconds) - left);
        kinds[std::size_t(std::clamp<long>(column, 0, columns - 1))] |=
            mark.rhythm ? RhythmTick : SegmentTick;
    }
    return kinds;
}

double segmentBarOpacity(std::int64_t sinceShownMs, std::int64_t holdMs)
{
    if (sinceShownMs < 0) return 0;
    if (sinceShownMs <= holdMs) return 1;
    // With a hold of 2000 ms, 2100 ms gives 1 - 100/400 = 0.75, and from 2400 ms on the bar is
    // gone.
    return std::max(0.0, 1.0 - double(sinceShownMs - holdMs) / kSegmentBarFadeMs);
}
