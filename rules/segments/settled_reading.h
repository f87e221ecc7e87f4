#pragma once

#include <chrono>
#include <functional>

#include "segments/annotation_reading.h"

// Reading an annotation file that another program may be writing at this moment, piece by
// piece: what it holds counts once it has held still for a short while, and longer when its
// last line has no line end, as a file cut off in mid-write has. The wait is short and
// bounded, for the window waits with it.

struct SettleTimes {
    // An editor's or a copy's pieces follow each other within a few milliseconds: 20 ms of
    // stillness is long beside them and nothing to a person.
    std::chrono::milliseconds quiet{20};
    // How much longer a file whose last line has no line end must hold still.
    std::chrono::milliseconds unended{100};
    // How often the file's size and time are looked at meanwhile.
    std::chrono::milliseconds poll{5};
    // The longest wait in all.
    std::chrono::milliseconds limit{300};
};

// The file and the clock as the rule sees them, so that tests give their own.
struct SettleAccess {
    std::function<AnnotationRead()> read;
    std::function<FileStamp()> glance;  // size and time, without reading
    std::function<std::chrono::milliseconds()> now;
    std::function<void(std::chrono::milliseconds)> wait;
};

struct SettledRead {
    enum class State {
        Settled,        // it held still
        Unended,        // it held still with its last line unended: it may have been cut off
        StillChanging,  // it was still changing when the wait ran out
    };
    AnnotationRead read;  // the latest read
    State state = State::Settled;
};

// Reads, and reads again whenever the file changes, until it has held still. A file that is
// missing or cannot be opened has nothing to settle and is taken at once.
SettledRead readWhenSettled(const SettleAccess& file, const SettleTimes& times);
