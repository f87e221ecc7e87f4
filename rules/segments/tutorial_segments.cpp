/*
 * Looks up where a segment starts and ends; the index is clamped in one place, which the other two
 * lookups go through.
 */
#include "segments/tutorial_segments.h"

#include <algorithm>

double TutorialSegments::point(int index) const
{
    // The smaller bound wins: with lastRecord 5 but only 3 records in the span, index 2 is the
    // highest one read.
    const int last = std::min(lastRecord, int(records.size()) - 1);
    return last < 0 ? 0 : records[std::size_t(std::clamp(index, 0, last))].seconds;
}

double TutorialSegments::start(int index) const
{
    return index < 1 ? 0 : point(index - 1);
}

double TutorialSegments::end(int index) const
{
    return index > lastRecord ? mediaLength : point(index);
}
