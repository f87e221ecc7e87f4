#pragma once

#include <optional>
#include <vector>

// Build-up practice: once a segment has had its plays, the stretch of the last few segments
// ending with it plays as many times, joined, through the same loop; then the next segment.
// Segments are named by the record index that ends them, as the repeat engine names them.

// The first segment of the stretch of `width` segments ending with segment `last`
// (kFromFirstSegment: from the first segment on), never before the first.
int stretchFirstSegment(int last, int width);

// Which play is running: `play` of the segment (replayok), then, from 1, `joinedPlay` of the
// stretch ending with it; 0 while the segment plays on its own.
struct RepeatPhase {
    int play = 1;
    int joinedPlay = 0;
    bool operator==(const RepeatPhase&) const = default;
};

// Where the next jump back goes, and how many jumps are still to come there.
enum class RepeatTarget { Segment, Stretch };
struct RepeatJumps {
    RepeatTarget target;
    int jumps;
    bool operator==(const RepeatJumps&) const = default;
};

// The jumps still to come from `phase` for a segment played `count` times; `joins` says whether
// a joined stretch follows the segment's last play. None: the engine moves on at the end.
std::optional<RepeatJumps> repeatJumps(RepeatPhase phase, int count, bool joins);

// The phase after one jump back from `phase`.
RepeatPhase afterJump(RepeatPhase phase, int count, bool joins);

// The jumps back from `phase` on, one entry for each target in turn, until the engine moves on
// or at least `mostJumps` are counted.
std::vector<RepeatJumps> jumpsInTurn(RepeatPhase phase, int count, bool joins, int mostJumps);
