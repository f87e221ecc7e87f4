/*
 * Works on the record text and the file list as plain values: each edit splits the text, and
 * returns a new one without changing its input. Records are found by their whole line, not by
 * index, so identical lines are removed or changed together. Rebuilt record texts lose empty lines
 * and end each record with CR LF.
 */
#include "segments/record_edits.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "segments/annotation_format.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString joinRecords(const QStringList& records)
{
    QString text;
    for (const QString& record : records) text += record + kCrLf;
    return text;
}

} // namespace

QString recordOfRow(const QString& caption)
{
    static const QRegularExpression numbered(QStringLiteral("^Part:\\d+┇"));
    if (!numbered.match(caption).hasMatch()) return caption;
    // Section 1 onwards is everything after the first separator, later separators included:
    // "Part:3┇a┇b" becomes "Part:┇a┇b".
    return QStringLiteral("Part:┇") + caption.section(kRecordSeparator, 1);
}

// Compares whole lines, so part of a record does not count as a match. An empty list gives true.
bool holdsRecords(const QString& nowtxt, const QStringList& records)
{
    const QStringList lines = nowtxt.split(kCrLf, Qt::SkipEmptyParts);
    return std::all_of(records.begin(), records.end(),
                       [&](const QString& record) { return lines.contains(record); });
}

QString withoutRecords(const QString& nowtxt, const QStringList& records)
{
    QStringList kept;
    for (const QString& line : nowtxt.split(kCrLf, Qt::SkipEmptyParts))
        if (!records.contains(line)) kept << line;
    return joinRecords(kept);
}

std::optional<double> editorValue(const QString& text)
{
    static const QRegularExpression decimal(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!decimal.match(text).hasMatch()) return std::nullopt;
    const double value = text.toDouble();
    // Several hundred digits fit the pattern and still overflow a double to infinity.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

QString withRecordValue(const QString& nowtxt, const QString& record, double v)
{
    const QString field = timeLabel(v, v, LabelStyle::Editor) + u'/' + numberText(v);
    QStringList lines = nowtxt.split(kCrLf, Qt::SkipEmptyParts);
    for (QString& line : lines) {
        if (line != record) continue;
        const qsizetype first = line.indexOf(kRecordSeparator);
        const qsizetype second = line.indexOf(kRecordSeparator, first + 1);
        // Only the field between the first two separators is replaced: "a┇x┇b" keeps "a┇" and
        // "┇b". With a single separator, the new field ends the line.
        line = line.left(first + 1) + field + (second < 0 ? QString() : line.mid(second));
    }
    return joinRecords(lines);
}

QString withoutEntries(const QString& allfilelist, const QStringList& names)
{
    QString kept;
    // Each kept entry brings its own leading bar: "|a|b|c" without b gives "|a|c", and an empty
    // string when nothing is left.
    for (const QString& entry : allfilelist.split(u'|', Qt::SkipEmptyParts))
        if (!names.contains(entry)) kept += u'|' + entry;
    return kept;
}
