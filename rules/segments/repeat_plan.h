#pragma once

#include <optional>
#include <vector>

#include "playback/play_loop.h"
#include "practice/build_up.h"
#include "practice/practice_tools.h"
#include "segments/tutorial_segments.h"

// The plan of the repeat: from the current segment, the play running, the count and the practice
// tools, which plays repeat mode makes of the segment and of the joined stretch after it, what
// the speed ladder and the count-in do in each, which loop the player holds now and which loops
// it meets after that one. The window carries the plan out; the player lays the loops out as
// its passes (playback/pass_plan.h).

// What the plan is made from: the window's state as it stands.
struct RepeatState {
    bool repeatMode = false;  // replaymode
    bool tutorial = false;    // ismv: the media plays with its annotation file
    TutorialSegments segments;
    // The current segment: the record that ends it (allnowline) and its bounds (NowLine1,
    // NowLine2), which need not be the records' own while a point is moved or deleted.
    int index = 0;
    double start = 0;
    double end = 0;
    RepeatPhase phase;  // replayok and joinedPlay
    int count = 0;      // replaynumber; kEndlessRepeatCount is endless
    PracticeChoices tools;
};

// One play of the current segment, or of the joined stretch ending with it, and what the
// practice tools do in it.
struct RepeatPass {
    RepeatPhase phase;  // the counter's numbers: "2", or "合2" in the joined stretch
    double start = 0;   // the segment's start, or the stretch's
    double end = 0;     // the segment's end
    // The segments it plays, by the records that end them: the stretch's, or the one segment.
    int firstSegment = 0;
    int lastSegment = 0;
    bool joined = false;               // a play of the joined stretch
    std::optional<int> ladderPercent;  // the speed ladder's step for it, while the ladder runs
    int countInSeconds = 0;            // the count-in its first frame waits for; 0: none
    // Whether it is a joined play through the segment that ends at record `record`.
    bool joinsRecord(int record) const
    {
        return joined && record >= firstSegment && record <= lastSegment;
    }
    bool operator==(const RepeatPass&) const = default;
};

// The play running now. None unless repeat mode plays a tutorial with segments: the learner's
// own speed plays, nothing counts in and no stretch is joined.
std::optional<RepeatPass> passNow(const RepeatState& state);

// The next jump back from the current segment's end, and the play it begins.
struct RepeatJump {
    PlayLoop loop;  // back to `next`'s start at the segment's end, `jumps` times to that start
    RepeatPass next;
    bool stretchBegins = false;  // `next` is the joined stretch's first play
    bool operator==(const RepeatJump&) const = default;
};

// What the tick does once playback is at the current segment's end.
enum class AtSegmentEnd {
    Wait,      // leave the position alone: a jump is due that the tick must not make
    JumpBack,  // count the play of `jump` and go back to its start
    MoveOn,    // the plays are done: the next segment becomes current where playback runs on
};

struct RepeatPlan {
    // The jump due at the current segment's end, in repeat mode over a tutorial with segments.
    std::optional<RepeatJump> jump;
    // The loop the player holds now: the jump's, where the segment has a length for the player
    // to make its jumps; none takes the player's loop away.
    std::optional<PlayLoop> loop;
    // The loops the player meets after `loop` as playback runs on: the rest of this segment's
    // plays, then those of each segment after it, kMostJumpsAhead jumps at most.
    std::vector<PlayLoop> ahead;
    AtSegmentEnd atSegmentEnd = AtSegmentEnd::MoveOn;
};

RepeatPlan planRepeat(const RepeatState& state);
