#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The records of the open tutorial: the text `nowtxt` (every record followed by CR LF) and,
// parsed from it once on every change, each record's line and seconds by record index, so that
// neither the tick nor a page turn splits the text again.
class TutorialRecords {
public:
    void setText(const QString& crlfRecords);
    const QString& text() const { return text_; }

    int count() const { return int(lines_.size()); }
    // index: 0 ... count() - 1.
    const QString& line(int index) const { return lines_[index]; }
    // The record's value; 0 when it is not a number.
    double seconds(int index) const { return seconds_[std::size_t(index)]; }

private:
    QString text_;
    QStringList lines_;
    std::vector<double> seconds_;
};
