#pragma once

#include <QString>

#include <optional>

// A stretch of the media played `passes` more times, laid out as one timeline for mpv (an EDL):
// part 0 is the media up to the stretch's end, parts 1..passes are the stretch again, and the
// last part is the rest of the media. Every jump back is a boundary between two parts, so mpv's
// demuxer and decoders read on across it and the sound runs on. Times on the timeline and in
// the media differ; these functions map one onto the other.
struct LoopTimeline {
    double start = 0;
    double end = 0;
    int passes = 0;
    double mediaLength = 0;

    bool operator==(const LoopTimeline&) const = default;

    int restPart() const { return passes + 1; }
    // The part that timeline time `t` falls in.
    int partAt(double t) const;
    // Where the part begins, on the timeline and in the media, and where it ends in the media.
    double partBegins(int part) const;
    double partMediaStart(int part) const;
    double partMediaEnd(int part) const;
    double mediaTime(double t) const;
    // Timeline time of media time `media`, taken inside `part`.
    double timelineTime(int part, double media) const;
    // The jumps back still ahead from inside `part`.
    int jumpsLeftIn(int part) const;
    // Timeline time of the jump back that ends `part`; none when play runs on from it.
    std::optional<double> jumpEnding(int part) const;
    // Where play from `part` reaches media time `media` without jumping back: the part itself,
    // or the rest after the last pass. None when a jump comes first or `media` is behind.
    std::optional<double> reachedAhead(int part, double from, double media) const;
    // The part that holds media time `media` for a seek from `part`, keeping the jumps ahead:
    // the same pass, part 0 before the passes, the rest after the stretch. None when the seek
    // would need the passes already played.
    std::optional<int> partForSeek(int part, double media) const;
    // The part a seek from outside the timeline lands in: part 0 or the rest.
    int partFor(double media) const;
};

// A time as mpv is given it, on a timeline or beside one: nine decimals, so that over thousands
// of parts mpv's sum of the lengths and ours stay within microseconds of each other.
QString secondsText(double seconds);

// The timeline as mpv opens it: an edl:// address over `file`, whose name goes with its length
// in bytes, so no character of it is read as part of the timeline's own syntax.
QString edlAddress(const QString& file, const LoopTimeline& timeline);
