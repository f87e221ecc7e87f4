#pragma once

#include <QString>

#include <optional>

// Where the learner left each tutorial: the record index that ends the segment that was
// current, kept per video file name in resume.ini in the program directory. A file that is
// missing, damaged or unreadable only means that nothing is remembered.
std::optional<int> lastSegmentOf(const QString& programDir, const QString& video);
// nullopt forgets the tutorial's entry.
void keepLastSegment(const QString& programDir, const QString& video, std::optional<int> segment);
