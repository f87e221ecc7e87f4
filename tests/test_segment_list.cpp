/*
 * Checks how the records of an annotation become the rows of the segment list. Each test starts a
 * tutorial on generated records and reads captions, tooltips and colours from the window. A page
 * holds 27 rows, and two arrow labels, whose tooltips name the page they lead to, move between
 * pages.
 */
#include "tutorial_fixture.h"

#include "app/click_label.h"

namespace {

using SegmentListTest = TutorialTest;

// Record i lies at 5 + i * 0.5 seconds, so the text tells which record a row shows. The minutes
// are always 0, which fits up to 110 records, the last of them at 59.5.
QByteArray numberedRecords(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        const QByteArray s = QByteArray::number(5 + i * 0.5);
        text += gbkRecord("Part:", ("0:" + s + "/" + s).constData());
    }
    return text + "\r\n";
}

TEST_F(SegmentListTest, TheWorkedExampleShowsFiveRows)
{
    const QByteArray example = gbkRecord("Part:", "0:0.5/0.5") + gbkRecord("Part:", "0:12.5/12.5")
        + gbkRecord("Part:", "0:30.25/30.25") + gbkRecord("Jazz:002", "0:50.20/50.2")
        + gbkRecord("Part:", "1:36.75/95.75") + "\r\n";
    start(makeTutorial("lesson", example));
    Form1& w = *form;
    struct Row {
        const char* caption;
        const char* tooltip;
        bool lit;
    } rows[] = {
        {"Part:001┇0:0.5/0.5", "0.5", true},        {"Part:002┇0:12.5/12.5", "12.5", false},
        {"Part:003┇0:30.25/30.25", "30.25", false}, {"Jazz:002┇0:50.20/50.2", "50.2", false},
        {"Part:005┇1:36.75/95.75", "95.75", false},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.leftlist[i]->text(), QString::fromUtf8(rows[i].caption)) << i;
        // The tooltip is the text after the slash: "0:50.20/50.2" gives "50.2".
        EXPECT_EQ(w.leftlist[i]->toolTip(), rows[i].tooltip) << i;
        EXPECT_EQ(w.leftlist[i]->foreColor(), rows[i].lit ? QColor(0, 255, 0) : QColor(0, 128, 0))
            << i;
    }
    for (int i = 5; i < 27; ++i) EXPECT_TRUE(w.leftlist[i]->text().isEmpty()) << i;
    EXPECT_FALSE(w.Label2->isEnabled());
    EXPECT_FALSE(w.Label3->isEnabled());
}

TEST_F(SegmentListTest, PagingFollowsTheNumberOfRecords)
{
    struct Case {
        // 27 records fill the first page exactly and must not offer a second; the 28th does.
        int records;
        bool morePages;
    } cases[] = {{27, false}, {28, true}, {60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        start(makeTutorial("lesson", numberedRecords(c.records)));
        Form1& w = *form;
        EXPECT_EQ(w.Label2->isEnabled(), c.morePages);
        EXPECT_EQ(w.Label2->toolTip(), c.morePages ? "2" : "");
        EXPECT_EQ(w.Label2->foreColor(), c.morePages ? QColor(0, 128, 0) : QColor(128, 128, 128));
    }

    // 28 records: page 2 starts with record index 27, numbered 028.
    start(makeTutorial("lesson", numberedRecords(28)));
    form->Label2_Click();
    EXPECT_EQ(form->leftlist[0]->text(), "Part:028┇0:18.5/18.5");
    EXPECT_TRUE(form->leftlist[1]->text().isEmpty());
    EXPECT_EQ(form->Label3->toolTip(), "1");
    EXPECT_FALSE(form->Label2->isEnabled());

    // 60 records, from page 3 back up: page 2 keeps the up arrow, page 1 greys it.
    start(makeTutorial("lesson", numberedRecords(60)));
    form->Label2_Click();
    form->Label2_Click();
    EXPECT_EQ(form->PartPage, 3);
    // Page 3 starts at index 2 * 27 = 54, which is number 055 at 5 + 54 * 0.5 = 32 seconds.
    EXPECT_EQ(form->leftlist[0]->text(), "Part:055┇0:32/32");
    form->Label3_Click();
    EXPECT_EQ(form->PartPage, 2);
    EXPECT_TRUE(form->Label3->isEnabled());
    EXPECT_EQ(form->Label3->toolTip(), "1");
    form->Label3_Click();
    EXPECT_EQ(form->PartPage, 1);
    EXPECT_FALSE(form->Label3->isEnabled());
    EXPECT_EQ(form->Label3->foreColor(), QColor(128, 128, 128));
    EXPECT_EQ(form->Label2->toolTip(), "2");
}

TEST_F(SegmentListTest, ASecondsTextContainingTheCurrentOneIsLitToo)
{
    // The current point is 5. The text "15" contains "5" and is lit as well, while "20" does not
    // and stays dark.
    start(makeTutorial("lesson", recordsAt({"5", "15", "20"})));
    EXPECT_EQ(form->leftlist[0]->foreColor(), QColor(0, 255, 0));
    EXPECT_EQ(form->leftlist[1]->foreColor(), QColor(0, 255, 0));
    EXPECT_EQ(form->leftlist[2]->foreColor(), QColor(0, 128, 0));
}

}  // namespace
