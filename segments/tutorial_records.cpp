#include "segments/tutorial_records.h"

#include "segments/annotation_format.h"

void TutorialRecords::setText(const QString& crlfRecords)
{
    text_ = crlfRecords;
    lines_ = crlfRecords.split(QStringLiteral("\r\n"));
    // The piece after the last CR LF is no record.
    if (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
    seconds_.clear();
    seconds_.reserve(std::size_t(lines_.size()));
    for (const QString& line : lines_) seconds_.push_back(recordSeconds(line).value_or(0));
}
