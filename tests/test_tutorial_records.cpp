/*
 * Gives one object three texts in turn, so that each setText must replace the records of the text
 * before it: three, then one, then none.
 */
#include "segments/tutorial_records.h"

#include <gtest/gtest.h>

TEST(TutorialRecords, EachChangeOfTheTextIsParsedByRecordIndex)
{
    TutorialRecords records;
    EXPECT_EQ(records.count(), 0);

    records.setText(
        QStringLiteral("Part:┇0:5.5/5.5\r\nJazz:002┇0:8.20/8.2/┇drum\r\nPart:┇0:x/x\r\n"));
    // The closing line break adds no fourth record, and the unreadable third one still counts.
    ASSERT_EQ(records.count(), 3);
    EXPECT_EQ(records.line(1), QStringLiteral("Jazz:002┇0:8.20/8.2/┇drum"));
    EXPECT_EQ(records.seconds(0), 5.5);
    EXPECT_EQ(records.seconds(1), 8.2);
    EXPECT_EQ(records.seconds(2), 0);  // not a number

    records.setText(QStringLiteral("Part:┇0:12.25/12.25\r\n"));
    ASSERT_EQ(records.count(), 1);
    EXPECT_EQ(records.seconds(0), 12.25);
    EXPECT_EQ(records.text(), QStringLiteral("Part:┇0:12.25/12.25\r\n"));

    records.setText(QString());
    EXPECT_EQ(records.count(), 0);
}
