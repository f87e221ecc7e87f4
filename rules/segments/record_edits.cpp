/*
 * Edits record text by splitting it at CR LF, comparing whole lines and joining them again. The
 * edits that match by value skip empty pieces, so blank lines vanish from their result. The edit
 * by index keeps them, because its index counts every piece. Row captions are turned into records
 * and back by the same "Part:" form.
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

// The record at time v: the field between its first "┇" and a second one (or the end)
// becomes the value editor's label, "/" and the number text of v.
QString movedRecord(const QString& record, double v)
{
    const QString field = timeLabel(v, v, LabelStyle::Editor) + u'/' + numberText(v);
    const qsizetype first = record.indexOf(kRecordSeparator);
    const qsizetype second = record.indexOf(kRecordSeparator, first + 1);
    // The second separator and all after it stay, since mid() starts on it; without one the new
    // field runs to the end.
    return record.left(first + 1) + field + (second < 0 ? QString() : record.mid(second));
}

}  // namespace

QString recordOfRow(const QString& caption)
{
    static const QRegularExpression numbered(QStringLiteral("^Part:\\d+┇"));
    if (!numbered.match(caption).hasMatch()) return caption;
    // Takes everything after the first separator, later ones included: "Part:007┇a┇b" becomes
    // "Part:┇a┇b".
    return QStringLiteral("Part:┇") + caption.section(kRecordSeparator, 1);
}

bool holdsRecords(const QString& nowtxt, const QStringList& records)
{
    const QStringList lines = nowtxt.split(kCrLf, Qt::SkipEmptyParts);
    // An empty list of records gives true.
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
    // A long enough run of digits fits the pattern but overflows to infinity.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

QString withRecordValue(const QString& nowtxt, const QString& record, double v)
{
    QStringList lines = nowtxt.split(kCrLf, Qt::SkipEmptyParts);
    for (QString& line : lines)
        if (line == record) line = movedRecord(line, v);
    return joinRecords(lines);
}

std::optional<QString> withRecordValueAt(const QString& nowtxt, int index, const QString& record,
                                         double v)
{
    // Every record is followed by CR LF, so the last piece is the empty one after it.
    QStringList pieces = nowtxt.split(kCrLf);
    // Text of two records splits into three pieces, so indexes 0 and 1 can match and 2 is refused.
    if (index < 0 || index >= pieces.size() - 1 || pieces[index] != record) return std::nullopt;
    pieces[index] = movedRecord(pieces[index], v);
    return pieces.join(kCrLf);
}

QString rowCaption(const QString& record, int index)
{
    if (!record.contains(QStringLiteral("Part:"), Qt::CaseInsensitive)) return record;
    const int number = index + 1;
    // Pads but never cuts: index 6 gives "007", index 999 gives "1000".
    const QString padded = QString::number(number).rightJustified(3, u'0');
    QString caption = record;
    return caption.replace(QStringLiteral("Part:"), QStringLiteral("Part:") + padded);
}

QString withoutEntries(const QString& allfilelist, const QStringList& names)
{
    QString kept;
    for (const QString& entry : allfilelist.split(u'|', Qt::SkipEmptyParts))
        if (!names.contains(entry)) kept += u'|' + entry;
    // The bar goes before each kept entry, so "|a.mp3|b.wmv" without "a.mp3" is "|b.wmv", leading
    // bar included.
    return kept;
}
