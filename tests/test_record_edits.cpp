/*
 * Checks the edits made to a tutorial's record text, where each record is a line ended by CRLF,
 * and to a folder list, where each name follows a bar. The functions take the whole text and
 * return a new one, and they match whole records or names, so near twins stay apart. recordOfRow
 * turns a caption from the list into the record's own text, which is the form that withoutRecords
 * and withRecordValue look for.
 */
#include "segments/record_edits.h"

#include <gtest/gtest.h>

#include "qstring_printer.h"

#include <ostream>

namespace {

// Builds record text with a line end after each record, the last one included, so a text with no
// records left is simply empty.
QString lines(std::initializer_list<const char*> texts)
{
    QString joined;
    for (const char* text : texts) joined += QString::fromUtf8(text) + QStringLiteral("\r\n");
    return joined;
}

TEST(RecordEdits, ARowStandsForTheRecordItShows)
{
    // The number after "Part:" belongs to the row only and is dropped whatever its length, as 001
    // and 1234 show. The 002 after "Jazz:" is part of the record and stays.
    const struct {
        const char* caption;
        const char* record;
    } cases[] = {
        {"Part:001┇0:12.25/12.25", "Part:┇0:12.25/12.25"},
        {"Part:1234┇1:0.75/119.75", "Part:┇1:0.75/119.75"},
        {"Part:003┇0:5/5┇note", "Part:┇0:5/5┇note"},
        {"Jazz:002┇0:50.20/50.2", "Jazz:002┇0:50.20/50.2"},
        {"part:┇0:7/7", "part:┇0:7/7"},  // not numbered, so shown as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(recordOfRow(QString::fromUtf8(c.caption)), QString::fromUtf8(c.record))
            << c.caption;
}

TEST(RecordEdits, DeletingRemovesWholeRecordsOnly)
{
    // The second record contains the first one's text and adds a 1. A plain search and replace
    // would cut into it and leave a stray digit behind.
    const QString nowtxt =
        lines({"Part:┇0:12.25/12.25", "Part:┇0:12.25/12.251", "Jazz:002┇0:12.25/12.25",
               "Part:┇0:30/30", "Part:┇0:12.25/12.25"});
    const struct {
        std::initializer_list<const char*> removed;
        QString kept;
    } cases[] = {
        // Both copies of a record go, its longer neighbour and the rhythm mark stay whole.
        {{"Part:┇0:12.25/12.25"},
         lines({"Part:┇0:12.25/12.251", "Jazz:002┇0:12.25/12.25", "Part:┇0:30/30"})},
        {{"Part:┇0:12.25/12.251", "Jazz:002┇0:12.25/12.25"},
         lines({"Part:┇0:12.25/12.25", "Part:┇0:30/30", "Part:┇0:12.25/12.25"})},
        {{"0:12.25/12.25"}, nowtxt},  // a part of a record is no record
        {{"Part:┇0:12.25/12.25", "Part:┇0:12.25/12.251", "Jazz:002┇0:12.25/12.25", "Part:┇0:30/30"},
         ""},
    };
    for (const auto& c : cases) {
        QStringList removed;
        for (const char* record : c.removed) removed << QString::fromUtf8(record);
        EXPECT_EQ(withoutRecords(nowtxt, removed), c.kept) << removed.join(" + ").toStdString();
    }
}

TEST(RecordEdits, TheEditorTakesDigitsAndOneDecimalPoint)
{
    // An empty optional means that the text is refused. Spaces are not trimmed, and the full-width
    // ３ is refused although Unicode counts it as a digit, so a general digit test would be too
    // wide.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"31", 31},    {"31.5", 31.5}, {".5", 0.5}, {"7.", 7},     {"0", 0},
        {"", {}},      {".", {}},      {"-5", {}},  {"+5", {}},    {"1e3", {}},
        {"1,000", {}}, {" 5", {}},     {"5a", {}},  {"1.2.3", {}}, {"３", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editorValue(QString::fromUtf8(c.text)), c.value) << c.text;
    // 400 nines pass as digits but exceed the largest double, about 1.8e308. The result must be no
    // value rather than infinity.
    EXPECT_EQ(editorValue(QString(400, u'9')), std::nullopt);  // beyond any double
}

TEST(RecordEdits, AnEditRewritesTheWholeRecordInPlace)
{
    const QString nowtxt =
        lines({"Part:┇0:12.25/12.25", "Part:┇0:30.25/30.25", "Jazz:002┇0:30.25/30.25",
               "Part:┇0:30.25/30.251", "Part:┇1:35.75/95.75"});
    // The value is the position in seconds. The label before the slash splits it into minutes and
    // seconds, and the part after the slash keeps it whole. So 100 becomes 1 minute and 40
    // seconds, and with the extra 0 of a whole number it is written 1:400/100.
    const struct {
        const char* record;
        double value;
        QString edited;
    } cases[] = {
        {"Part:┇0:30.25/30.25", 31.5,
         lines({"Part:┇0:12.25/12.25", "Part:┇0:31.5/31.5", "Jazz:002┇0:30.25/30.25",
                "Part:┇0:30.25/30.251", "Part:┇1:35.75/95.75"})},
        // A whole number ends its label with 0; a value below 1 has no 0 before the point.
        {"Part:┇0:30.25/30.25", 31,
         lines({"Part:┇0:12.25/12.25", "Part:┇0:310/31", "Jazz:002┇0:30.25/30.25",
                "Part:┇0:30.25/30.251", "Part:┇1:35.75/95.75"})},
        {"Part:┇0:12.25/12.25", 0.5,
         lines({"Part:┇0:.5/.5", "Part:┇0:30.25/30.25", "Jazz:002┇0:30.25/30.25",
                "Part:┇0:30.25/30.251", "Part:┇1:35.75/95.75"})},
        // The record stays where it was, out of time order.
        {"Part:┇0:30.25/30.25", 100,
         lines({"Part:┇0:12.25/12.25", "Part:┇1:400/100", "Jazz:002┇0:30.25/30.25",
                "Part:┇0:30.25/30.251", "Part:┇1:35.75/95.75"})},
        {"Jazz:002┇0:30.25/30.25", 30.5,
         lines({"Part:┇0:12.25/12.25", "Part:┇0:30.25/30.25", "Jazz:002┇0:30.5/30.5",
                "Part:┇0:30.25/30.251", "Part:┇1:35.75/95.75"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withRecordValue(nowtxt, QString::fromUtf8(c.record), c.value), c.edited)
            << c.record << " -> " << c.value;

    // Text after a second separator is kept.
    EXPECT_EQ(withRecordValue(lines({"Part:┇0:5/5┇note"}), "Part:┇0:5/5┇note", 6),
              lines({"Part:┇0:60/6┇note"}));
}

TEST(RecordEdits, DeletingFromTheFolderListRemovesWholeNames)
{
    // A name is removed together with the bar in front of it, so an emptied list is an empty
    // string and not a lone bar. All copies of a name go, while "mp3", only a part of one, removes
    // nothing.
    const struct {
        const char* list;
        QStringList names;
        const char* kept;
    } cases[] = {
        {"|a.mp3|aa.mp3|b.wmv", {"a.mp3"}, "|aa.mp3|b.wmv"},
        {"|aa.mp3|a.mp3", {"a.mp3"}, "|aa.mp3"},
        {"|a.mp3|b.wmv|c.asf", {"a.mp3", "c.asf"}, "|b.wmv"},
        {"|a.mp3|b.wmv|a.mp3", {"a.mp3"}, "|b.wmv"},
        {"|a.mp3", {"a.mp3"}, ""},
        {"|a.mp3|b.wmv", {"mp3"}, "|a.mp3|b.wmv"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutEntries(c.list, c.names), QString(c.kept)) << c.list;
}

}  // namespace
