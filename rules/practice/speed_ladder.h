#pragma once

#include "practice/practice_tools.h"

// The ladder's speed for play `play` of a segment or of a joined stretch, in percent: step k for
// play k, and the last step for every play after it. Play 0, where the endless count starts
// over after 4800 plays, comes after them all.
int ladderPercent(const SpeedLadder& ladder, int play);
