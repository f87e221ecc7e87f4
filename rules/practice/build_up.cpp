/*
 * Works out which jumps back a segment and its joined stretch still need. repeatJumps gives the
 * next target and its count, afterJump moves the phase on by one jump, and jumpsInTurn alternates
 * the two to list the turns ahead.
 */
#include "practice/build_up.h"

#include <algorithm>

#include "practice/practice_tools.h"
#include "segments/repeat_count.h"

int stretchFirstSegment(int last, int width)
{
    if (width == kFromFirstSegment) return 0;
    // Width 3 ending at segment 5 starts at 3; a width below 1 counts as 1, the segment alone.
    return std::max(0, last - std::max(width, 1) + 1);
}

std::optional<RepeatJumps> repeatJumps(RepeatPhase phase, int count, bool joins)
{
    if (phase.joinedPlay == 0) {
        if (count > phase.play) return RepeatJumps{RepeatTarget::Segment, count - phase.play};
        // The segment's last play ends with the jump into the stretch, which then plays `count`
        // times: that jump and count - 1 more.
        if (joins) return RepeatJumps{RepeatTarget::Stretch, count};
        return std::nullopt;
    }
    if (joins && count > phase.joinedPlay)
        return RepeatJumps{RepeatTarget::Stretch, count - phase.joinedPlay};
    return std::nullopt;
}

RepeatPhase afterJump(RepeatPhase phase, int count, bool joins)
{
    const auto jumps = repeatJumps(phase, count, joins);
    if (!jumps) return phase;
    if (jumps->target == RepeatTarget::Segment) return {nextPlay(phase.play, count), 0};
    // The jump into the stretch takes joinedPlay from 0 to 1, which marks the segment's own plays
    // as over.
    return {phase.play, phase.joinedPlay + 1};
}

std::vector<RepeatJumps> jumpsInTurn(RepeatPhase phase, int count, bool joins, int mostJumps)
{
    std::vector<RepeatJumps> turns;
    for (int counted = 0; counted < mostJumps;) {
        const auto jumps = repeatJumps(phase, count, joins);
        if (!jumps) break;
        turns.push_back(*jumps);
        counted += jumps->jumps;
        // The last entry is kept whole, so the total may exceed mostJumps.
        if (counted >= mostJumps) break;
        for (int jump = 0; jump < jumps->jumps; ++jump) phase = afterJump(phase, count, joins);
    }
    return turns;
}
