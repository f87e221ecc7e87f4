#pragma once

#include <QString>

#include <optional>

// The text form of a tutorial's annotation file: its name, the "Part:"/"Jazz:" record lines,
// the text of times, reading the records into `nowtxt` and inserting a segment record.
// Record text in `nowtxt` is every record followed by CR LF, nothing else.

inline constexpr char16_t kRecordSeparator = u'┇';

// The media path with the text after the last "." of its file name replaced by "txt"
// (a name without "." gets ".txt").
QString annotationPathFor(const QString& mediaPath);

// At most 15 significant digits, no trailing zeros, "." as decimal point, no "0" before it
// (.5, -.5, 83.25). Outside 1E-15 <= |x| < 1E+15 the exponent form "1E+300", "1.5E-20".
// Not-a-number and infinities give "nan", "inf", "-inf", which the record reader refuses.
QString numberText(double x);

// Insert: labels written by the insert routine; Editor: labels written by the value editor.
enum class LabelStyle { Insert, Editor };
QString timeLabel(double v, double selector, LabelStyle style);

// The value of a record: the field after its first "/" up to the next "/" or the end.
// nullopt when that field is not a finite number.
std::optional<double> recordSeconds(const QString& record);

bool isRecord(const QString& line);

// What loading a tutorial's file sets. At most 32768 records fit the 16-bit record
// counters; a file with more loads no records and sets tooManyRecords.
struct LoadedRecords {
    QString nowtxt;
    int allcline = -1;
    QString nowPlayNow;
    double NowLine2 = 0;
    bool tooManyRecords = false;
};
inline constexpr int kMaxRecords = 32768;

// crlfText: the file's lines each followed by CR LF. Records without a numeric value are
// skipped.
LoadedRecords loadRecords(const QString& crlfText);

struct InsertResult {
    QString nowtxt;
    int recordIndex = 0;      // index of the new record in the new nowtxt
    bool hadRecords = false;  // false: the new record is the only one
};

// Adds the segment record for position x in time order (after records of equal time) and
// drops every element of nowtxt that is not a record.
InsertResult insertSegmentRecord(const QString& nowtxt, double x, double songLen);

// The whole file text for nowtxt: its records, then one empty line.
QString nowtxtFileText(const QString& nowtxt);
