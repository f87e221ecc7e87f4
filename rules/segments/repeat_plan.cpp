#include "segments/repeat_plan.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "practice/count_in.h"
#include "practice/speed_ladder.h"

namespace {

// Without two records there is no segment to play again.
bool repeatsSegments(const RepeatState& state)
{
    return state.repeatMode && state.tutorial && state.segments.lastRecord > 0;
}

int buildUpWidth(const RepeatState& state)
{
    return kBuildUpWidths[std::size_t(state.tools.buildUp)];
}

double stretchStartAt(const RepeatState& state, int index)
{
    return state.segments.start(stretchFirstSegment(index, buildUpWidth(state)));
}

// Build-up practice follows the plays of the segment from `start` to `end`, ending at record
// `index`: from the second segment on, when the stretch is longer than the segment itself.
bool joinsStretchAt(const RepeatState& state, int index, double start, double end)
{
    return buildUpWidth(state) != 0 && repeatsSegments(state) && index >= 1 && start < end
        && stretchStartAt(state, index) < start;
}

bool joinsStretch(const RepeatState& state)
{
    return joinsStretchAt(state, state.index, state.start, state.end);
}

// The play of the current segment in `phase`. A joined play counts only while build-up still
// joins the stretch; the ladder goes by the joined play's number all the same.
RepeatPass passIn(const RepeatState& state, RepeatPhase phase)
{
    RepeatPass pass;
    pass.phase = phase;
    pass.joined = phase.joinedPlay > 0 && joinsStretch(state);
    pass.firstSegment =
        pass.joined ? stretchFirstSegment(state.index, buildUpWidth(state)) : state.index;
    pass.lastSegment = state.index;
    pass.start = pass.joined ? stretchStartAt(state, state.index) : state.start;
    pass.end = state.end;
    if (state.tools.ladder != 0)
        pass.ladderPercent = ladderPercent(kSpeedLadders[std::size_t(state.tools.ladder)],
                                           phase.joinedPlay > 0 ? phase.joinedPlay : phase.play);
    const int seconds = kCountInSeconds[std::size_t(state.tools.countIn)];
    pass.countInSeconds = countsIn(seconds, pass.end - pass.start) ? seconds : 0;
    return pass;
}

std::vector<PlayLoop> loopsAhead(const RepeatState& state)
{
    std::vector<PlayLoop> ahead;
    if (!repeatsSegments(state)) return ahead;
    int budget = kMostJumpsAhead;
    const auto add = [&](RepeatPhase phase, bool joins, double start, double stretch, double end,
                         bool armed) {
        for (const RepeatJumps& turn : jumpsInTurn(phase, state.count, joins, budget)) {
            budget -= turn.jumps;
            if (std::exchange(armed, false)) continue;
            ahead.push_back(
                {turn.target == RepeatTarget::Segment ? start : stretch, end, turn.jumps});
        }
    };
    // The current segment's first turn of jumps is the loop the player holds already.
    if (state.start < state.end)
        add(state.phase, joinsStretch(state), state.start, stretchStartAt(state, state.index),
            state.end, true);
    const TutorialSegments& segments = state.segments;
    const int last = std::min(segments.lastRecord + 1, state.index + kMostJumpsAhead);
    for (int index = state.index + 1; index <= last && budget > 0; ++index) {
        const double start = segments.start(index);
        const double end = segments.end(index);
        if (start < end)
            add({}, joinsStretchAt(state, index, start, end), start, stretchStartAt(state, index),
                end, false);
    }
    return ahead;
}

}  // namespace

std::optional<RepeatPass> passNow(const RepeatState& state)
{
    if (!repeatsSegments(state)) return std::nullopt;
    return passIn(state, state.phase);
}

RepeatPlan planRepeat(const RepeatState& state)
{
    RepeatPlan plan;
    plan.ahead = loopsAhead(state);
    // The endless count needs no case of its own: its plays left grow again when it wraps.
    const bool joins = joinsStretch(state);
    const auto jumps =
        state.repeatMode ? repeatJumps(state.phase, state.count, joins) : std::nullopt;
    if (!jumps) return plan;
    if (!repeatsSegments(state)) {
        // The point waits until there are segments to play again.
        plan.atSegmentEnd = AtSegmentEnd::Wait;
        return plan;
    }
    const RepeatPass next = passIn(state, afterJump(state.phase, state.count, joins));
    plan.jump = RepeatJump{{next.start, state.end, jumps->jumps},
                           next,
                           state.phase.joinedPlay == 0 && next.phase.joinedPlay > 0};
    if (state.start < state.end) plan.loop = plan.jump->loop;
    // The player jumps back at the exact end by itself. The tick only sends back a position it
    // reads past the end, which the player's loop cannot catch; one counted while the media's
    // length is not known is a guess.
    plan.atSegmentEnd =
        state.segments.mediaLength == 0 && plan.loop ? AtSegmentEnd::Wait : AtSegmentEnd::JumpBack;
    return plan;
}
