#pragma once

// A stretch of the media played again: at `end` playback goes back to `start`, `jumps` times.
struct PlayLoop {
    double start = 0;
    double end = 0;
    int jumps = 0;
    bool operator==(const PlayLoop&) const = default;
};

// No player lays out more jumps ahead than this at once; a forecast of loops stops there.
// mpv keeps some 5 KiB for every part of a timeline, so a long count (the endless one is 4800)
// plays as timelines of this many passes, each opened at the last one's final jump.
inline constexpr int kMostJumpsAhead = 200;
