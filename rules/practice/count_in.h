#pragma once

#include <QString>

// The count-in before a repeat: the player waits on the first frame of the pass while a large
// countdown runs "3", "2", "1" over the video; then playback resumes.

// What the countdown shows `elapsedMs` into a count-in of `seconds`, and how long until that
// changes. The digit is the whole seconds still to wait, rounded up; once the time is over it
// shows nothing and playback resumes.
struct CountInStep {
    QString shown;
    int msToNext = 0;
};
CountInStep countInStep(int seconds, qint64 elapsedMs);

// Whether a pass of `passSeconds` gets a count-in of `seconds`. A pass shorter than the count-in,
// or of no length, plays without one rather than spend longer waiting than playing.
bool countsIn(int seconds, double passSeconds);
