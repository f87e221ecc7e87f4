#pragma once

#include <span>

#include "segments/tutorial_records.h"

// The segments of the open tutorial, named by the record index that ends them: segment `index`
// runs from the record before it (the first from 0:00) to record `index`, and the one after the
// last record runs on to the end of the media.
struct TutorialSegments {
    std::span<const RecordMark> records;
    int lastRecord = -1;     // the records less one (allcline); -1 for none
    double mediaLength = 0;  // 0 until the player knows it

    // The seconds of record `index`. No index outside 0 ... lastRecord is ever read: one outside
    // reads the nearest record there is, and 0 when there is none.
    double point(int index) const;
    double start(int index) const;
    double end(int index) const;
};
