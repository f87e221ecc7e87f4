#pragma once

#include <QString>

#include <optional>

class PracticeIni;

// Where the learner left each tutorial: the record index that ends the segment that was
// current, kept per video file name in practice.ini. A value that is missing or damaged only
// means that nothing is remembered.
std::optional<int> lastSegmentOf(const PracticeIni& ini, const QString& video);
// nullopt forgets the tutorial's entry. False when that is what was kept already.
bool keepLastSegment(PracticeIni& ini, const QString& video, std::optional<int> segment);
