/*
 * Picks a ladder step's percentage, or 100 when there are no steps.
 */
#include "practice/speed_ladder.h"

int ladderPercent(const SpeedLadder& ladder, int play)
{
    if (ladder.steps < 1) return 100;
    const int step = play < 1 || play > ladder.steps ? ladder.steps : play;
    return ladder.percents[step - 1];
}
