#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Where a record lies in the media, and whether it is a rhythm mark (any record other than a
// "Part:" one).
struct RecordMark {
    double seconds = 0;
    bool rhythm = false;
    bool operator==(const RecordMark&) const = default;
};
using RecordMarks = std::vector<RecordMark>;

// The records of the open tutorial: the text `nowtxt` (every record followed by CR LF) and,
// parsed from it once on every change, each record's line and mark by record index, so that
// neither the tick nor a page turn splits the text again.
class TutorialRecords {
public:
    void setText(const QString& crlfRecords);
    const QString& text() const { return text_; }

    int count() const { return int(lines_.size()); }
    // index: 0 ... count() - 1.
    const QString& line(int index) const { return lines_[index]; }
    // The record's value; 0 when it is not a number.
    double seconds(int index) const { return (*marks_)[std::size_t(index)].seconds; }
    // Shared, so that what is drawn over the video holds them without a copy. A change of the
    // text makes new ones; these are never changed.
    const std::shared_ptr<const RecordMarks>& marks() const { return marks_; }

private:
    QString text_;
    QStringList lines_;
    std::shared_ptr<const RecordMarks> marks_ = std::make_shared<const RecordMarks>();
};
