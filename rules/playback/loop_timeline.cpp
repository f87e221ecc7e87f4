/*
 * Lays repeated loops out as one list of media parts, converts times between that timeline and the
 * media, and writes it as an address for mpv. LoopTimeline::of() fills `parts` and `begins`
 * together, and the conversions need both to match index by index. firstDifference() compares two
 * timelines jump by jump, and partPlayingOnAs() uses it to find a part whose remaining play is the
 * same.
 */
#include "playback/loop_timeline.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// mpv reports the first frame of a part at the part's beginning, give or take its rounding.
constexpr double kBoundary = 1e-6;

bool sameTime(double a, double b)
{
    return std::abs(a - b) <= kBoundary;
}

}  // namespace

QString secondsText(double seconds)
{
    return QString::number(seconds, 'f', 9);
}

// With a 60 s media and one loop from 10 to 20 with 2 jumps, the parts are 0-20, 10-20 and 10-60,
// and they begin at 0, 20 and 30 on the timeline.
LoopTimeline LoopTimeline::of(const std::vector<PlayLoop>& loops, double from, double mediaLength,
                              int mostJumps)
{
    LoopTimeline timeline;
    timeline.mediaLength = mediaLength;
    double runsFrom = 0;  // where the part being laid out starts in the media
    double lastEnd = -std::numeric_limits<double>::infinity();
    int jumps = 0;
    for (const PlayLoop& loop : loops) {
        // Written as !(start < end) so that a NaN is rejected too. Since accepted ends never go
        // down, the part from the previous loop's start to this end is never empty.
        if (!(loop.start < loop.end) || loop.jumps < 1 || loop.end <= from || loop.end > mediaLength
            || loop.end < lastEnd || (loop.end == lastEnd && loop.start == runsFrom))
            continue;
        // A loop may be laid out in part: with 2 jumps left of the allowance, a loop of 4 gets 2.
        const int passes = std::min(loop.jumps, mostJumps - jumps);
        if (passes < 1) break;
        timeline.parts.push_back({runsFrom, loop.end});
        for (int pass = 1; pass < passes; ++pass) timeline.parts.push_back({loop.start, loop.end});
        // The last pass runs on to wherever the next jump back, or the media, ends.
        runsFrom = loop.start;
        lastEnd = loop.end;
        jumps += passes;
    }
    // An allowance of 0, as whole() passes, does not count as cut.
    timeline.cut = jumps >= mostJumps && mostJumps > 0;
    timeline.parts.push_back({runsFrom, mediaLength});
    double begins = 0;
    for (const Part& part : timeline.parts) {
        timeline.begins.push_back(begins);
        begins += part.mediaEnd - part.mediaStart;
    }
    return timeline;
}

int LoopTimeline::partAt(double t) const
{
    // A time on a boundary, or up to kBoundary before it, belongs to the later part: with begins
    // 0, 20, 30, time 20 is in part 1. A negative time gives part 0.
    const auto after = std::upper_bound(begins.begin(), begins.end(), t + kBoundary);
    return std::max(0, int(after - begins.begin()) - 1);
}

double LoopTimeline::mediaTime(double t) const
{
    const int part = partAt(t);
    return parts[size_t(part)].mediaStart + (t - begins[size_t(part)]);
}

double LoopTimeline::timelineTime(int part, double media) const
{
    return begins[size_t(part)] + (media - parts[size_t(part)].mediaStart);
}

std::optional<Divergence> firstDifference(const LoopTimeline& playing, int part,
                                          const LoopTimeline& wanted)
{
    constexpr double kNever = std::numeric_limits<double>::infinity();
    for (int jumps = 0;; ++jumps) {
        const auto a = size_t(part + jumps);
        const auto b = size_t(jumps);
        const bool aJumps = int(a) < playing.lastPart();
        const bool bJumps = int(b) < wanted.lastPart();
        // What a cut timeline plays after its last part is laid out only once it plays that.
        if ((!aJumps && playing.cut && jumps > 0) || (!bJumps && wanted.cut)) return std::nullopt;
        if (!aJumps && !bJumps) return std::nullopt;
        const double aEnd = playing.parts[a].mediaEnd;
        const double bEnd = wanted.parts[b].mediaEnd;
        // Both jump at the same place to the same place, so go on to the next pair.
        if (aJumps && bJumps && sameTime(aEnd, bEnd)
            && sameTime(playing.parts[a + 1].mediaStart, wanted.parts[b + 1].mediaStart))
            continue;
        // A part that ends with the media has no jump, and infinity makes the other side's jump
        // the earlier one.
        const double aAt = aJumps ? aEnd : kNever;
        const double bAt = bJumps ? bEnd : kNever;
        if (bAt < aAt - kBoundary)
            return Divergence{jumps,
                              bEnd,
                              playing.timelineTime(int(a), bEnd),
                              int(b) + 1,
                              wanted.parts[b + 1].mediaStart,
                              true};
        // `playing` does jump here: otherwise aAt is infinite and the case above has returned. So
        // a + 1 is a valid index.
        const double jumpAt = playing.begins[a + 1];
        if (aAt < bAt - kBoundary || !bJumps)
            return Divergence{jumps, aEnd, jumpAt, int(b), aEnd, false};
        return Divergence{jumps, aEnd, jumpAt, int(b) + 1, wanted.parts[b + 1].mediaStart, true};
    }
}

std::optional<int> partPlayingOnAs(const LoopTimeline& playing, const LoopTimeline& wanted,
                                   double media)
{
    // Several passes can hold the same media time. In the layout 0-20, 10-20, 10-60, second 15 is
    // in all three; if `wanted` has one jump from 20 to 10 left, the answer is part 1.
    for (int part = 0; part <= playing.lastPart(); ++part) {
        const LoopTimeline::Part& held = playing.parts[size_t(part)];
        const bool holds = media >= held.mediaStart - kBoundary
            && (media < held.mediaEnd || (part == playing.lastPart() && media <= held.mediaEnd));
        if (holds && !firstDifference(playing, part, wanted)) return part;
    }
    return std::nullopt;
}

QString edlAddress(const QString& file, const LoopTimeline& timeline)
{
    // The length counts UTF-8 bytes, not characters: "舞.mp4" is written as %7%舞.mp4.
    const QString source =
        QLatin1Char('%') + QString::number(file.toUtf8().size()) + QLatin1Char('%') + file;
    QStringList parts;
    for (const LoopTimeline::Part& part : timeline.parts) {
        // mpv takes a start and a length, not an end, so the second number is the difference.
        QString text = source + QLatin1Char(',') + secondsText(part.mediaStart);
        // Without a length, the part runs to the media's end, wherever its streams end.
        if (&part != &timeline.parts.back() || part.mediaEnd < timeline.mediaLength)
            text += QLatin1Char(',') + secondsText(part.mediaEnd - part.mediaStart);
        parts.append(text);
    }
    return QStringLiteral("edl://") + parts.join(QLatin1Char(';'));
}
