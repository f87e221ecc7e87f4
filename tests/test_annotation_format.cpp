/*
 * Runs annotation text through its whole cycle without a form: bytes are decoded, split into CR LF
 * lines, filtered by loadRecords, extended by insertSegmentRecord and encoded again. The string
 * nowtxt carries the records from step to step, each ended by CR LF, and the encoding found while
 * decoding has to be passed on to the encoder. Smaller tables pin down the parts that cycle rests
 * on: the file's path, number text, time labels and reading a record's seconds.
 */
#include "segments/annotation_codec.h"
#include "segments/annotation_format.h"

#include <gtest/gtest.h>

#include "qstring_printer.h"

#include <cmath>
#include <ostream>

namespace {

// Ends each text with CR LF, the last one included, so an empty text becomes a blank line and an
// empty list an empty string.
QString lines(std::initializer_list<const char*> texts)
{
    QString joined;
    for (const char* text : texts) joined += QString::fromUtf8(text) + QStringLiteral("\r\n");
    return joined;
}

// Counts line ends, so a blank line would count as a record; it suits nowtxt because loading and
// inserting drop lines that are no records.
int recordCount(const QString& nowtxt)
{
    return int(nowtxt.count(QStringLiteral("\r\n")));
}

TEST(AnnotationFormat, AnnotationFileSitsBesideTheMedia)
{
    // Only what follows the last dot of the file name is replaced. The dot in the folder v1.0 must
    // not count, so .txt is appended there, and a bare trailing dot is replaced as well.
    const struct {
        const char* media;
        const char* annotation;
    } cases[] = {
        {"/p/MV/Lesson1.wmv", "/p/MV/Lesson1.txt"},   {"/p/MV/LESSON2.WMV", "/p/MV/LESSON2.txt"},
        {"/p/MV/Lesson.1.wmv", "/p/MV/Lesson.1.txt"}, {"/p/v1.0/Lesson", "/p/v1.0/Lesson.txt"},
        {"/p/MV/Lesson.", "/p/MV/Lesson.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(annotationPathFor(QString::fromUtf8(c.media)), QString::fromUtf8(c.annotation));
}

TEST(AnnotationFormat, NumberTextReadsBackAsTheSameNumber)
{
    // Numbers keep at most 15 significant digits and no zero before the point: 0.1 + 0.2 is
    // slightly above 0.3 in binary and still gives .3, while 50.2 - 50 keeps its error in the
    // fifteenth decimal. Negative zero loses its sign. 1e15 needs a sixteenth digit and switches
    // to an exponent.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, ".5"},
        {-0.5, "-.5"},
        {83.25, "83.25"},
        {50.2, "50.2"},
        {50.2 - 50, ".200000000000003"},
        {0.1 + 0.2, ".3"},
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {3600, "3600"},
        {1.0 / 3, ".333333333333333"},
        {123456789012345, "123456789012345"},
        {2.5e-7, ".00000025"},
        {1e-15, ".000000000000001"},
        {1.5e-20, "1.5E-20"},
        {1e15, "1E+15"},
        {-1e300, "-1E+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = numberText(c.value);
        EXPECT_EQ(text, QString::fromLatin1(c.text));
        // recordSeconds reads only what follows a slash, so the number is wrapped in a minimal
        // record first.
        const std::optional<double> back = recordSeconds(QStringLiteral("Part:┇/") + text);
        ASSERT_TRUE(back.has_value());
        // Rounding to 15 digits shifts a value by at most 5 parts in 1e15, within this relative
        // bound. For zero the bound is zero, so it must come back exactly.
        EXPECT_NEAR(*back, c.value, std::abs(c.value) * 1e-14);
    }
}

TEST(AnnotationFormat, TimeLabels)
{
    // A label joins the rounded second and the first three characters of the fraction's text.
    // 119.75 rounds to 120, which is 0 within its minute, while the minute stays 1: 1:0.75. 50.2
    // has the fraction .200000000000003, cut to .20. A whole 3600 has the fraction "0", hence
    // 60:00, and only times above it take the hours form. A selector of exactly 1 gives no label,
    // and below 1 the two styles differ by a leading 0.
    const struct {
        double v;
        double selector;
        LabelStyle style;
        const char* label;
    } cases[] = {
        {83.25, 245, LabelStyle::Insert, "1:23.25"},
        {95.75, 245, LabelStyle::Insert, "1:36.75"},
        {119.75, 245, LabelStyle::Insert, "1:0.75"},
        {50.2, 245, LabelStyle::Insert, "0:50.20"},
        {12.5, 245, LabelStyle::Insert, "0:12.5"},  // 12.5 rounds to the even 12
        {13.5, 245, LabelStyle::Insert, "0:14.5"},
        {3600, 4000, LabelStyle::Insert, "60:00"},
        {3600.5, 4000, LabelStyle::Insert, "1:0:0.5"},
        {3725.25, 4000, LabelStyle::Insert, "1:2:5.25"},
        {7200.25, 1, LabelStyle::Insert, "2:0:0.25"},  // the hours form ignores the selector
        {12.5, 60, LabelStyle::Insert, "0:12.5"},
        {0.5, 30, LabelStyle::Editor, "0:0.5"},
        {0.5, 1, LabelStyle::Insert, ""},
        {0.5, 0.8, LabelStyle::Insert, "0:0.5"},
        {0.5, 0.5, LabelStyle::Editor, "0:.5"},
        {1, 0.5, LabelStyle::Insert, "0:01"},
        {0.125, 0.125, LabelStyle::Editor, "0:.12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " / " << c.selector);
        EXPECT_EQ(timeLabel(c.v, c.selector, c.style), QString::fromLatin1(c.label));
    }
}

TEST(AnnotationFormat, RecordSecondsIsTheFieldAfterTheFirstSlash)
{
    // The field ends at the next slash, if there is one. Not-a-number, infinity and values beyond
    // a double count as no time, since such a record could not be placed in time order or played
    // to.
    const struct {
        const char* record;
        std::optional<double> seconds;
    } cases[] = {
        {"Part:┇1:23.25/83.25", 83.25},
        {"Jazz:002┇0:50.20/50.2", 50.2},
        {"Part:┇0:01/01", 1},
        {"Part:┇/0.5", 0.5},
        {"Part:┇0:1/12.5/later", 12.5},
        {"Part:┇0:1/1E+300", 1e300},
        {"Part:┇0:1/", std::nullopt},
        {"Part:┇0:1/abc", std::nullopt},
        {"Part:┇0:1/nan", std::nullopt},
        {"Part:┇0:1/inf", std::nullopt},
        {"Part:┇0:1/1e400", std::nullopt},
        {"Part:┇0:1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(recordSeconds(QString::fromUtf8(c.record)), c.seconds);
    }
}

TEST(AnnotationFormat, LoadingKeepsRecordsInFileOrder)
{
    const LoadedRecords loaded = loadRecords(lines({
        "Tutorial notes",
        "",
        "Part:┇0:1/abc",
        "Jazz:002┇0:50.20/50.2/┇drum",
        "note: no separator",
        "Part:┇0:12.5/12.5",
        "",
    }));
    EXPECT_EQ(loaded.nowtxt, lines({"Jazz:002┇0:50.20/50.2/┇drum", "Part:┇0:12.5/12.5"}));
    EXPECT_EQ(loaded.allcline, 1);
    // The name is replaced by Part:001 and the text from the second separator on is cut, though
    // nowtxt keeps the record whole. Its slash stays.
    EXPECT_EQ(loaded.nowPlayNow, QStringLiteral("Part:001┇0:50.20/50.2/"));
    // The current point is the first record in the file, not the earliest: 12.5 comes later in the
    // text and is not moved up.
    EXPECT_EQ(loaded.NowLine2, 50.2);
    EXPECT_FALSE(loaded.tooManyRecords);
}

TEST(AnnotationFormat, TextWithoutSeparatorOrSlashHasNoRecords)
{
    // A record needs both the separator and a number after a slash; each text here lacks at least
    // one of them.
    for (const QString& text : {QString(), lines({"Part:/1"}), lines({"Part:┇0:1"})}) {
        const LoadedRecords loaded = loadRecords(text);
        EXPECT_EQ(loaded.nowtxt, QString());
        EXPECT_EQ(loaded.allcline, -1);
        EXPECT_EQ(loaded.nowPlayNow, QString());
    }
}

TEST(AnnotationFormat, MoreRecordsThanTheCountersHoldLoadNone)
{
    // The limit is inclusive: kMaxRecords records all load, and one more loads none instead of a
    // truncated list that a later save would write back.
    for (const int count : {kMaxRecords, kMaxRecords + 1, 40000}) {
        SCOPED_TRACE(count);
        QString text;
        for (int i = 0; i < count; ++i) text += QStringLiteral("Part:┇/%1\r\n").arg(i + 1);
        const LoadedRecords loaded = loadRecords(text);
        const bool tooMany = count > kMaxRecords;
        EXPECT_EQ(loaded.tooManyRecords, tooMany);
        EXPECT_EQ(loaded.allcline, tooMany ? -1 : count - 1);
        EXPECT_EQ(recordCount(loaded.nowtxt), tooMany ? 0 : count);
    }
}

TEST(AnnotationFormat, WorkedExampleInsertsInTimeOrderAndLoadsAgain)
{
    // The literal is split because a hex escape takes in all hex digits that follow, so the 0 of
    // the time would become part of \xAB.
    const QByteArray original("Jazz:002\xA9\xAB"
                              "0:50.20/50.2\r\n\r\n");
    const DecodedAnnotation decoded = decodeAnnotation(original);
    ASSERT_TRUE(decoded.ok);
    QString nowtxt = loadRecords(splitIntoCrLfLines(decoded.text)).nowtxt;

    const struct {
        double x;
        int recordIndex;
    } inserts[] = {{12.5, 0}, {95.75, 2}, {0.5, 0}, {30.25, 2}};
    // Each index refers to the list as it stands after the earlier inserts: 95.75 goes behind 12.5
    // and 50.2 to index 2, and 30.25 behind 0.5 and 12.5 to index 2 as well.
    for (const auto& insert : inserts) {
        const InsertResult result = insertSegmentRecord(nowtxt, insert.x, 245);
        EXPECT_TRUE(result.hadRecords);
        EXPECT_EQ(result.recordIndex, insert.recordIndex) << insert.x;
        nowtxt = result.nowtxt;
    }
    const QString expected = lines({
        "Part:┇0:0.5/0.5",
        "Part:┇0:12.5/12.5",
        "Part:┇0:30.25/30.25",
        "Jazz:002┇0:50.20/50.2",
        "Part:┇1:36.75/95.75",
    });
    ASSERT_EQ(nowtxt, expected);

    const std::optional<QByteArray> file =
        encodeAnnotation(nowtxtFileText(nowtxt), decoded.encoding);
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(file->startsWith("Part:\xA9\xAB"
                                 "0:0.5/0.5\r\n"));
    // nowtxtFileText closes the file with a blank line, which the next load must not take for a
    // record.
    EXPECT_TRUE(file->endsWith("/95.75\r\n\r\n"));

    const LoadedRecords again = loadRecords(splitIntoCrLfLines(decodeAnnotation(*file).text));
    EXPECT_EQ(again.nowtxt, expected);
    EXPECT_EQ(again.allcline, 4);
    EXPECT_EQ(again.NowLine2, 0.5);
    EXPECT_EQ(again.nowPlayNow, QStringLiteral("Part:001┇0:0.5/0.5"));
}

TEST(AnnotationFormat, InsertedRecordText)
{
    // songLen is the selector of the label. At a length of 1 the label is empty, but the slash
    // stays, so the time can still be read.
    const struct {
        double x;
        double songLen;
        const char* record;
    } cases[] = {
        {0.5, 245, "Part:┇0:0.5/0.5"},
        {1, 245, "Part:┇0:10/01"},  // a whole number of seconds ends its label in "0"
        {83.25, 245, "Part:┇1:23.25/83.25"},
        {0.5, 1, "Part:┇/0.5"},
        {0.5, 0.8, "Part:┇0:0.5/0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const InsertResult result = insertSegmentRecord(QString(), c.x, c.songLen);
        EXPECT_EQ(result.nowtxt, lines({c.record}));
        EXPECT_EQ(result.recordIndex, 0);
        EXPECT_FALSE(result.hadRecords);
    }
    const InsertResult huge = insertSegmentRecord(QString(), 1e300, 2e300);
    // 1e300 seconds is far beyond any integer type, so only the stored time is checked, not the
    // label. chopped(2) takes off the CR LF.
    EXPECT_EQ(recordSeconds(huge.nowtxt.chopped(2)), 1e300);
}

TEST(AnnotationFormat, InsertPlacesAfterEqualTimesAndDropsNonRecords)
{
    const QString nowtxt =
        lines({"Part:┇0:10.5/10.5", "", "loose text", "Part:┇0:20.5/20.5", "Part:┇0:30.5/30.5"});

    const InsertResult equal = insertSegmentRecord(nowtxt, 20.5, 245);
    EXPECT_EQ(equal.nowtxt,
              lines({"Part:┇0:10.5/10.5", "Part:┇0:20.5/20.5", "Part:┇0:20.5/20.5",
                     "Part:┇0:30.5/30.5"}));
    // The index counts records, not lines of the old text: the equal 20.5 stood on the fourth
    // line, yet the new record is at index 2.
    EXPECT_EQ(equal.recordIndex, 2);

    const InsertResult first = insertSegmentRecord(nowtxt, 5.25, 245);
    EXPECT_EQ(first.nowtxt,
              lines({"Part:┇0:5.25/5.25", "Part:┇0:10.5/10.5", "Part:┇0:20.5/20.5",
                     "Part:┇0:30.5/30.5"}));
    EXPECT_EQ(first.recordIndex, 0);

    const InsertResult last = insertSegmentRecord(nowtxt, 40.25, 245);
    EXPECT_EQ(last.recordIndex, 3);
    EXPECT_TRUE(last.nowtxt.endsWith(lines({"Part:┇0:30.5/30.5", "Part:┇0:40.25/40.25"})));
}

TEST(AnnotationFormat, TwentyEighthRecordInTimeOrderLandsAtIndex27)
{
    QString nowtxt;
    InsertResult result;
    // Times rise from 2 to 56 s, so each insert is an append, and the result left after the loop
    // belongs to the 28th.
    for (int i = 1; i <= 28; ++i) {
        result = insertSegmentRecord(nowtxt, i * 2.0, 245);
        nowtxt = result.nowtxt;
    }
    EXPECT_EQ(result.recordIndex, 27);
    EXPECT_EQ(recordCount(nowtxt), 28);
}

TEST(AnnotationFormat, WritingAndLoadingAgainKeepsTheRecords)
{
    // The times are deliberately out of order: neither loading nor writing may sort them, and only
    // the two lines without a usable time disappear.
    const QString file = lines({
        "header",
        "Part:┇0:30/30",
        "Jazz:003┇0:10/10",
        "Part:┇0:1/x",
        "Part:┇0:20.5/20.5",
    });
    const LoadedRecords first = loadRecords(splitIntoCrLfLines(file));
    const std::optional<QByteArray> bytes =
        encodeAnnotation(nowtxtFileText(first.nowtxt), AnnotationEncoding::Gbk);
    ASSERT_TRUE(bytes.has_value());
    const LoadedRecords second = loadRecords(splitIntoCrLfLines(decodeAnnotation(*bytes).text));

    EXPECT_EQ(first.nowtxt, lines({"Part:┇0:30/30", "Jazz:003┇0:10/10", "Part:┇0:20.5/20.5"}));
    // Filtering happens in the first load alone; a second pass has to change nothing.
    EXPECT_EQ(second.nowtxt, first.nowtxt);
    EXPECT_EQ(second.allcline, first.allcline);
    EXPECT_EQ(second.nowPlayNow, first.nowPlayNow);
    EXPECT_EQ(second.NowLine2, first.NowLine2);
}

}  // namespace
