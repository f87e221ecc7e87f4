/*
 * Decides how the passes of a repeat are played: as one timeline holding the jumps, or as the
 * plain item with mpv's A-B loop. planPasses and planSeek both ask wantedTimeline what should play
 * and compare that with what plays now; on either side, no timeline stands for the whole media.
 * The functions only read the state given to them, so the caller carries out the plan.
 */
#include "playback/pass_plan.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

LoopTimeline playingTimeline(const PassState& state)
{
    return state.timeline.value_or(LoopTimeline::whole(state.mediaLength));
}

// The difference lies in the loop set, or, with none set, at the next jump back.
bool inLoopPlayingNow(const PassState& state, const Divergence& divergence)
{
    if (!state.loop) return divergence.jumpsBefore == 0;
    // The 1e-6 keeps a difference lying on the loop's end inside the loop despite rounding.
    return divergence.jumpsBefore <= state.loop->jumps
        && divergence.media <= state.loop->end + 1e-6;
}

int narrowed(int64_t count)
{
    // A count beyond int's range stops at its limit instead of wrapping.
    return int(std::clamp<int64_t>(count, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<LoopTimeline> wantedTimeline(const PassState& state, double media)
{
    if (!state.seamless || state.webAddress || state.timelineFailed || state.mediaLength <= 0
        || (state.loop && state.loop->end > state.mediaLength))
        return std::nullopt;
    std::vector<PlayLoop> loops;
    if (state.loop) loops.push_back(*state.loop);
    loops.insert(loops.end(), state.ahead.begin(), state.ahead.end());
    LoopTimeline timeline = LoopTimeline::of(loops, media, state.mediaLength, kMostJumpsAhead);
    // A single part holds no jump back, so a timeline would gain nothing.
    if (timeline.lastPart() == 0) return std::nullopt;
    return timeline;
}

PassPlan planPasses(const PassState& state, double media, Replan cause)
{
    std::optional<LoopTimeline> wanted = wantedTimeline(state, media);
    // Leaving here first means the comparison below always has a timeline on at least one side.
    if (!state.timeline && !wanted) return {PassPlan::Step::AbLoop, std::nullopt, std::nullopt};
    const std::optional<Divergence> difference =
        firstDifference(playingTimeline(state), state.timeline ? state.part : 0,
                        wanted.value_or(LoopTimeline::whole(state.mediaLength)));
    if (!difference) return {PassPlan::Step::PlayOn, std::nullopt, std::nullopt};
    if (cause == Replan::Asked && inLoopPlayingNow(state, *difference))
        return {PassPlan::Step::OpenNow, std::move(wanted), std::nullopt};
    return {PassPlan::Step::OpenAtSeam, std::nullopt,
            Seam{difference->at, std::move(wanted), difference->part, difference->resume,
                 difference->jump}};
}

SeekPlan planSeek(const PassState& state, double media)
{
    std::optional<LoopTimeline> wanted = wantedTimeline(state, media);
    if (!state.timeline) {
        if (wanted) return {true, std::move(wanted), 0, media};
        return {false, std::nullopt, state.part, media};
    }
    const std::optional<int> part = partPlayingOnAs(
        *state.timeline, wanted.value_or(LoopTimeline::whole(state.mediaLength)), media);
    // No part plays on from here as wanted, so the item opens again; part and time are then
    // unused.
    if (!part) return {true, std::move(wanted), 0, media};
    return {false, std::nullopt, *part, state.timeline->timelineTime(*part, media)};
}

AbCountReading readAbCount(const PlayLoop& loop, bool seen, int64_t reported)
{
    // Armed with 5, a report of 2 changes nothing until 5 has been seen; after that, 3 means 3
    // left and 2 jumps made.
    if (!seen) return {reported == loop.jumps, loop.jumps, 0};
    return {true, narrowed(reported), narrowed(std::max<int64_t>(loop.jumps - reported, 0))};
}

double abLoopEnd(double end)
{
    return end - 1e-6;
}
