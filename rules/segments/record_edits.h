#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The text edits behind the segment-editing commands. Records of `nowtxt` and entries of the
// folder play list are matched whole, never as parts of a text: "Part:┇0:12.25/12.25" is the
// start of "Part:┇0:12.25/12.251" and "a.mp3" the end of "aa.mp3", and neither may be cut.

// The record a segment-list row stands for: a numbered segment row "Part:007┇…" is the record
// "Part:┇…"; every other row shows its record as it is.
QString recordOfRow(const QString& caption);

// Whether nowtxt holds each of records.
bool holdsRecords(const QString& nowtxt, const QStringList& records);

// nowtxt without every record equal to one of `records`.
QString withoutRecords(const QString& nowtxt, const QStringList& records);

// The value editor's number: digits with at most one decimal point ("31", "31.5", ".5", "7.").
// nullopt for anything else, so signs, exponents and separators are refused.
std::optional<double> editorValue(const QString& text);

// nowtxt with every record equal to `record` moved to time v: the field between its first
// "┇" and a second one (or the end) becomes the value editor's label, "/" and the number text
// of v. The record keeps its place, even when that breaks the time order.
QString withRecordValue(const QString& nowtxt, const QString& record, double v);
// The same for the record at `index` alone, so that of equal records only one moves; nullopt
// when the record there is not `record` (the file has changed since), or there is none.
std::optional<QString> withRecordValueAt(const QString& nowtxt, int index, const QString& record,
                                         double v);

// The caption of the segment-list row of record `index`: a "Part:" record numbered by its
// index + 1 ("Part:007┇…"; 1000 and up as they are), any other record as it is.
QString rowCaption(const QString& record, int index);

// The folder play list ("|a.mp3|b.wmv") without the entries equal to one of names; "" when
// no entry is left.
QString withoutEntries(const QString& allfilelist, const QStringList& names);
