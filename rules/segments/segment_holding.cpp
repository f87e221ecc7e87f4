/*
 * Finds the segment holding a position by scanning for the first record strictly later than it.
 */
#include "segments/segment_holding.h"

#include <algorithm>

int segmentEndHolding(const TutorialRecords& records, int count, double seconds)
{
    count = std::clamp(count, 0, records.count());
    for (int index = 0; index < count; ++index)
        if (records.seconds(index) > seconds) return index;
    return count;
}
