/*
 * Converts between media time and the longer time of a timeline that repeats one stretch, and
 * writes that timeline as an address. partAt finds the part by arithmetic; partBegins and
 * partMediaStart give its offset in each time, and mediaTime and timelineTime shift by the
 * difference. The lengths edlAddress writes must agree with partBegins, or positions would drift.
 */
#include "playback/loop_timeline.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// mpv reports the first frame of a part at the part's beginning, give or take its rounding.
constexpr double kBoundary = 1e-6;

}  // namespace

QString secondsText(double seconds)
{
    // Fixed notation keeps tiny values out of exponent form.
    return QString::number(seconds, 'f', 9);
}

int LoopTimeline::partAt(double t) const
{
    if (t < end - kBoundary) return 0;
    // Needs end > start, since it divides by the pass length. With start 10, end 14 and 2 passes,
    // t = 19 gives floor(1.25) + 1 = part 2, which begins at 18, so its media time is 11.
    const double passed = std::floor((t - end) / (end - start) + kBoundary);
    return int(std::clamp(passed + 1, 1.0, double(restPart())));
}

double LoopTimeline::partBegins(int part) const
{
    if (part <= 0) return 0;
    return end + (std::min(part, restPart()) - 1) * (end - start);
}

double LoopTimeline::partMediaStart(int part) const
{
    if (part <= 0) return 0;
    return part < restPart() ? start : end;
}

double LoopTimeline::partMediaEnd(int part) const
{
    return part < restPart() ? end : mediaLength;
}

double LoopTimeline::mediaTime(double t) const
{
    const int part = partAt(t);
    return partMediaStart(part) + (t - partBegins(part));
}

double LoopTimeline::timelineTime(int part, double media) const
{
    return partBegins(part) + (media - partMediaStart(part));
}

int LoopTimeline::jumpsLeftIn(int part) const
{
    return passes - std::clamp(part, 0, passes);
}

std::optional<double> LoopTimeline::jumpEnding(int part) const
{
    // The last pass runs straight on into the rest, so no jump ends it.
    if (part >= passes) return std::nullopt;
    return partBegins(part + 1);
}

std::optional<double> LoopTimeline::reachedAhead(int part, double from, double media) const
{
    if (media < from) return std::nullopt;
    if (media <= partMediaEnd(part)) return timelineTime(part, media);
    // From part 0 or an earlier pass, a jump back comes before anything past the stretch's end.
    if (part == passes && media <= mediaLength) return timelineTime(restPart(), media);
    return std::nullopt;
}

std::optional<int> LoopTimeline::partForSeek(int part, double media) const
{
    if (media >= end) return restPart();
    if (part == 0) return 0;
    // Inside a pass, media before the stretch's start exists only in part 0, already behind.
    if (part < restPart() && media >= start) return part;
    return std::nullopt;
}

int LoopTimeline::partFor(double media) const
{
    return media < end ? 0 : restPart();
}

QString edlAddress(const QString& file, const LoopTimeline& timeline)
{
    const QString source =
        QLatin1Char('%') + QString::number(file.toUtf8().size()) + QLatin1Char('%') + file;
    const auto part = [&](double at, double length) {
        return source + QLatin1Char(',') + secondsText(at) + QLatin1Char(',') + secondsText(length);
    };
    QStringList parts{part(0, timeline.end)};
    for (int pass = 0; pass < timeline.passes; ++pass)
        parts.append(part(timeline.start, timeline.end - timeline.start));
    // Without a length, the rest runs to the media's end, wherever its streams end.
    if (timeline.mediaLength > timeline.end)
        parts.append(source + QLatin1Char(',') + secondsText(timeline.end));
    return QStringLiteral("edl://") + parts.join(QLatin1Char(';'));
}
