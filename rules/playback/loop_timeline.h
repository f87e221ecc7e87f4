#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "playback/play_loop.h"

// The loops that continuous play meets, one after the other, laid out as one timeline for mpv
// (an EDL): part 0 is the media up to the first loop's end, then each pass of it, its last pass
// running on to the next loop's end, and so on; the last part runs to the media's end. Every
// boundary between two parts is a jump back, so mpv's demuxer and decoders read on across it
// and the sound runs on. Times on the timeline and in the media differ; these functions map
// one onto the other.
struct LoopTimeline {
    struct Part {
        double mediaStart;
        double mediaEnd;
        bool operator==(const Part&) const = default;
    };
    std::vector<Part> parts;
    std::vector<double> begins;  // where each part begins on the timeline
    double mediaLength = 0;
    // It holds as many jumps as it may: what follows its last part may be more loops, still to
    // be laid out, not the media's rest.
    bool cut = false;

    bool operator==(const LoopTimeline&) const = default;

    // The loops met from media time `from` on, in order; those behind `from`, before a loop
    // already met, the same as the one before, empty or past the media's end are left out, and
    // so is every jump past `mostJumps`. With no loop left it is the media as it is, one part.
    static LoopTimeline of(const std::vector<PlayLoop>& loops, double from, double mediaLength,
                           int mostJumps);
    // The media as it is: one part.
    static LoopTimeline whole(double mediaLength) { return of({}, 0, mediaLength, 0); }

    int lastPart() const { return int(parts.size()) - 1; }
    // The part that timeline time `t` falls in.
    int partAt(double t) const;
    double mediaTime(double t) const;
    // Timeline time of media time `media`, taken inside `part`.
    double timelineTime(int part, double media) const;
};

// Where play on `playing` from inside its `part`, and play on `wanted` from inside its part 0,
// both at the same media time, stop being the same.
struct Divergence {
    int jumpsBefore;  // jumps back both make first
    double media;     // where continuous play parts
    double at;        // the timeline time of that place on `playing`
    int part;         // the part of `wanted` that plays from there
    double resume;    // and the media time it plays from
    bool jump;        // `wanted` jumps back there
};
// None when both play the same to the end, or to where either was cut.
std::optional<Divergence> firstDifference(const LoopTimeline& playing, int part,
                                          const LoopTimeline& wanted);

// The part of `playing` that holds media time `media` and plays on from there as `wanted`
// does from its part 0; none when no part does.
std::optional<int> partPlayingOnAs(const LoopTimeline& playing, const LoopTimeline& wanted,
                                   double media);

// A time as mpv is given it, on a timeline or beside one: nine decimals, so that over thousands
// of parts mpv's sum of the lengths and ours stay within microseconds of each other.
QString secondsText(double seconds);

// The timeline as mpv opens it: an edl:// address over `file`, whose name goes with its length
// in bytes, so no character of it is read as part of the timeline's own syntax.
QString edlAddress(const QString& file, const LoopTimeline& timeline);
