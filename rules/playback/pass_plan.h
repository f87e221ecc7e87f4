#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "playback/loop_timeline.h"
#include "playback/play_loop.h"

// Which passes of the repeat the player plays, and how. With 无缝复读 on, the loop set and the
// loops forecast after it play as one timeline of their passes (LoopTimeline), each jump back a
// boundary between two of its parts; otherwise, and for items that cannot play as a timeline,
// the item plays as itself and mpv's A-B loop makes each jump. These rules decide; the player
// carries the plan out and tells them what mpv did.

// What the plan depends on: the loops asked for, the item, and what mpv plays now.
struct PassState {
    std::optional<PlayLoop> loop;  // the loop set; its `jumps` are those it has left
    std::vector<PlayLoop> ahead;   // the loops forecast after it, in turn
    bool seamless = false;         // 无缝复读
    bool webAddress = false;       // streamed, never opened as a timeline
    bool timelineFailed = false;   // the item would not open as a timeline
    double mediaLength = 0;        // the media's own, 0 while not known
    std::optional<LoopTimeline> timeline;  // what mpv plays, when not the item as itself
    int part = 0;                          // the part of that timeline playing now
};

// The timeline the passes want, laid out from media time `media` on; none where each jump is
// mpv's A-B loop: 无缝复读 off, a web address, an item that would not open as a timeline or whose
// length is not known, a loop set past the media's end, or no jump left to make. A long count
// holds its first kMostJumpsAhead passes; the next ones are laid out once those have played.
std::optional<LoopTimeline> wantedTimeline(const PassState& state, double media);

// Why what mpv plays is held against what is wanted.
enum class Replan {
    Asked,     // the learner or the window changed a loop, the forecast, the setting, or sought
    Playback,  // playback crossed into another part of the timeline
};

// Where mpv is told to stop, its end time for this item, so that what it plays changes there:
// the item opens again as `next` (none: as itself) from media time `resume` in its `part`.
struct Seam {
    double at;  // mpv's own time
    std::optional<LoopTimeline> next;
    int part;
    double resume;
    bool jump;  // the change is a jump back, counted as the loop's
    bool operator==(const Seam&) const = default;
};

// What the player does to make mpv play the passes wanted.
struct PassPlan {
    enum class Step {
        AbLoop,  // the item as itself, with mpv's A-B loop holding the loop set, if any
        PlayOn,  // what plays goes on as wanted: no seam
        OpenNow,  // open the item again at once where playback is, as `next`
        OpenAtSeam,  // play on to `seam` and open the item again there
    };
    Step step;
    std::optional<LoopTimeline> next;  // OpenNow
    std::optional<Seam> seam;          // OpenAtSeam
};

// A change asked for in the loop playing now opens the item again at once, so that its next
// jump back is seamless; any other difference, and every one that playback brings, waits for
// the first place where what plays and what is wanted part, a jump back of either.
PassPlan planPasses(const PassState& state, double media, Replan cause);

// A seek to media time `media` stays on what mpv plays, in `part` of the timeline at mpv's
// time `at`, where that plays on from there as wanted; otherwise the item opens again there,
// as `next`, which costs about what the seek would.
struct SeekPlan {
    bool opens;
    std::optional<LoopTimeline> next;  // when it opens
    int part;                          // when it stays
    double at;                         // when it stays
};
SeekPlan planSeek(const PassState& state, double media);

// mpv's A-B loop counts the jumps `loop` has left down from the count it was armed with. Until
// it has reported that count back, a report may still be of the loop before; after that, every
// drop is jumps back it made.
struct AbCountReading {
    bool seen;      // the count armed has been reported back
    int jumpsLeft;  // the loop's from now on
    int jumps;      // jumps back made since the report before
};
AbCountReading readAbCount(const PlayLoop& loop, bool seen, int64_t reported);

// Where mpv's A-B loop is told to end a loop that ends at `end`. mpv shows every frame whose
// time is below its B, and it reads a frame's time as the frame's ticks times the rounded
// inverse of the time base, which can fall a hair short of the point set on that frame: B at
// the point itself would show that frame, the next movement's first, at every jump back. A
// microsecond before the point is far below any frame's length and any time base's tick.
double abLoopEnd(double end);
