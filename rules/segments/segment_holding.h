#pragma once

#include "segments/tutorial_records.h"

// The record index that ends the segment holding `seconds`, among the first `count` records:
// the first record later than it, or `count` when it lies in the last segment, which runs to
// the media's end. A position on a record starts the segment that record begins.
int segmentEndHolding(const TutorialRecords& records, int count, double seconds);
