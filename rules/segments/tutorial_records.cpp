/*
 * Splits the record text into lines and builds a parallel list of marks from them, so that one
 * index means the same record in both.
 */
#include "segments/tutorial_records.h"

#include "segments/annotation_format.h"

void TutorialRecords::setText(const QString& crlfRecords)
{
    text_ = crlfRecords;
    lines_ = crlfRecords.split(QStringLiteral("\r\n"));
    // The piece after the last CR LF is no record.
    if (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
    auto marks = std::make_shared<RecordMarks>();
    marks->reserve(std::size_t(lines_.size()));
    // A record without a readable number still gets a mark, at 0 seconds; leaving it out would
    // shift the index of each later record.
    for (const QString& line : lines_)
        marks->push_back({recordSeconds(line).value_or(0),
                          !line.contains(QStringLiteral("Part:"), Qt::CaseInsensitive)});
    marks_ = std::move(marks);
}
