/*
 * Checks how stepping, five-second jumps, double-clicks, ticks and inserts move a tutorial's
 * current segment, and how row clicks build a selection. Each test opens a form with
 * startTutorial, whose last argument is the media length in seconds, calls the form's handlers and
 * reads back its fields, row colours and player position. NowLine1 and NowLine2 are the segment's
 * start and end; allnowline indexes the record that ends it. Handlers act on what earlier calls
 * left, so the order of calls matters.
 */
#include "tutorial_fixture.h"

#include "app/click_label.h"
#include "real_input.h"

namespace {

using NavigationTest = TutorialTest;

TEST_F(NavigationTest, PreviousStepsBackThenJumpsFiveSeconds)
{
    Form1& w = startTutorial(recordsAt({"10", "20", "30"}), false, 3, 40);
    // The two ticks carry the segment from 0-10 through 10-20 to 20-30, which leaves two segments
    // to step back through.
    tickAt(12);
    tickAt(22);
    EXPECT_EQ(w.NowLine1, 20);
    EXPECT_EQ(w.NowLine2, 30);

    w.P1_Click();
    EXPECT_EQ(w.panelText("sbr1Msg2"), "上一段落");
    EXPECT_TRUE(w.P1->isHidden());
    EXPECT_EQ(w.NowLine1, 10);
    EXPECT_EQ(w.NowLine2, 20);
    EXPECT_EQ(player.position, 10);
    // The row lit is the one whose record ends the segment: 10-20 ends at record 1.
    EXPECT_EQ(w.leftlist[1]->foreColor(), QColor(0, 255, 0));

    w.P1_Click();
    EXPECT_EQ(w.NowLine1, 0);
    EXPECT_EQ(w.NowLine2, 10);
    EXPECT_EQ(player.position, 0);

    // The first segment has none before it, so the same button seeks instead: 7.5 - 5 = 2.5, with
    // the segment still ending at 10.
    player.position = 7.5;
    w.P1_Click();
    EXPECT_EQ(player.position, 2.5);
    EXPECT_EQ(w.panelText("sbr1Msg2"), "已跳前5秒");
    EXPECT_EQ(w.NowLine2, 10);

    // Five seconds back from 3 would fall before the start, so the position stays put.
    player.position = 3;
    w.P1_Click();
    EXPECT_EQ(player.position, 3);
    EXPECT_EQ(w.panelText("sbr1Msg2"), "上一段落");
}

TEST_F(NavigationTest, WithTwoRecordsNextStepsToTheEndThenJumps)
{
    Form1& w = startTutorial(recordsAt({"10", "20"}), true, 3, 40);
    w.P1_Click();  // two records: previous never steps
    EXPECT_EQ(w.NowLine2, 10);

    w.P4_Click();
    EXPECT_EQ(player.position, 10);
    EXPECT_EQ(w.NowLine1, 10);
    EXPECT_EQ(w.NowLine2, 20);
    EXPECT_EQ(w.Label5->text(), "1");
    w.P4_Click();
    EXPECT_EQ(w.NowLine2, 40);
    EXPECT_EQ(player.position, 20);

    player.position = 30;
    w.P4_Click();
    EXPECT_EQ(player.position, 35);
    EXPECT_EQ(w.panelText("sbr1Msg2"), "已跳后5秒");
    w.P4_Click();  // within the last five seconds nothing moves
    EXPECT_EQ(player.position, 35);
    EXPECT_EQ(w.panelText("sbr1Msg2"), "下一段落");
}

TEST_F(NavigationTest, SteppingAcrossRow26TurnsThePageBothWays)
{
    QByteArray records;
    for (int i = 5; i < 35; ++i) {  // all beyond the first four counted seconds
        const QByteArray s = QByteArray::number(i);
        records += gbkRecord("Part:", ("0:" + s + "/" + s).constData());
    }
    Form1& w = startTutorial(records + "\r\n", false, 3, 40);
    // Records 0 to 26 fill page 1, so 26 steps from row 0 reach its last row, and the 27th opens
    // page 2 at record 27.
    for (int i = 0; i < 26; ++i) w.P4_Click();
    EXPECT_EQ(w.NowLine, 26);
    EXPECT_EQ(w.PartPage, 1);
    w.P4_Click();
    EXPECT_EQ(w.PartPage, 2);
    EXPECT_EQ(w.NowLine, 0);
    EXPECT_EQ(w.leftlist[0]->foreColor(), QColor(0, 255, 0));

    w.P1_Click();
    EXPECT_EQ(w.PartPage, 1);
    EXPECT_EQ(w.NowLine, 26);
    EXPECT_EQ(w.leftlist[26]->foreColor(), QColor(0, 255, 0));
}

TEST_F(NavigationTest, DoubleClickPlaysTheSegmentEndingAtTheRow)
{
    const QByteArray example = gbkRecord("Part:", "0:0.5/0.5") + gbkRecord("Part:", "0:12.5/12.5")
        + gbkRecord("Part:", "0:30.25/30.25") + gbkRecord("Jazz:002", "0:50.20/50.2")
        + gbkRecord("Part:", "1:36.75/95.75") + "\r\n";
    Form1& w = startTutorial(example, false, 3, 245);
    // Pausing first lets the checks on playing, Timer3 and P2 show that the double-click itself
    // resumes play.
    w.pausenum_Click();
    // Row 4 ends its segment at 95.75, the number after the slash (1:36.75 would be 96.75), and
    // the record above it, 50.2, starts it.
    w.leftlist_DblClick(4);
    EXPECT_EQ(w.allnowline, 4);
    EXPECT_EQ(w.NowLine1, 50.2);
    EXPECT_EQ(w.NowLine2, 95.75);
    EXPECT_EQ(player.position, 50.2);
    EXPECT_TRUE(player.playing);
    EXPECT_TRUE(w.Timer3->isActive());
    EXPECT_TRUE(w.P2->isHidden());
    EXPECT_EQ(w.leftlist[4]->foreColor(), QColor(0, 255, 0));
    EXPECT_EQ(w.leftlist[3]->foreColor(), QColor(0, 128, 0));

    // A rhythm row takes its index from its place on the page.
    w.leftlist_DblClick(3);
    EXPECT_EQ(w.allnowline, 3);
    EXPECT_EQ(w.NowLine1, 30.25);
    EXPECT_EQ(w.NowLine2, 50.2);

    w.leftlist_DblClick(10);  // empty row
    EXPECT_EQ(w.allnowline, 3);
}

// The current segment always runs between two neighbouring records (or from 0, or to the end),
// whatever moved it.
TEST_F(NavigationTest, EveryCommandThatMovesTheSegmentKeepsItOnTheRecords)
{
    Form1& w = startTutorial(recordsAt({"5.5", "11.25", "20"}), false, 3, 30);
    const double points[] = {5.5, 11.25, 20};
    const auto expectOnTheRecords = [&](const char* after) {
        SCOPED_TRACE(after);
        const QStringList records = w.nowtxt().split("\r\n", Qt::SkipEmptyParts);
        // allcline is the index of the last record: three records give 2. A failed ASSERT leaves
        // just this lambda, which keeps at() from indexing outside the list while the test goes
        // on.
        ASSERT_EQ(records.size(), w.allcline + 1);
        ASSERT_GE(w.allnowline, 0);
        ASSERT_LE(w.allnowline, w.allcline + 1);
        const auto at = [&](int index) { return records[index].section('/', 1, 1).toDouble(); };
        // With records 5.5, 11.25 and 20, allnowline 1 means 5.5-11.25, and 3, one past the last
        // record, means 20-30.
        EXPECT_EQ(w.NowLine1, w.allnowline == 0 ? 0 : at(w.allnowline - 1));
        EXPECT_EQ(w.NowLine2, w.allnowline > w.allcline ? w.SongLen : at(w.allnowline));
    };
    expectOnTheRecords("start");
    for (int step = 0; step < 4; ++step) {
        w.P4_Click();
        expectOnTheRecords("next");
    }
    w.P6_Click();
    expectOnTheRecords("repeat on in the last segment");
    for (int step = 0; step < 3; ++step) {
        w.P1_Click();
        expectOnTheRecords("previous");
    }
    w.leftlist_DblClick(2);
    expectOnTheRecords("double-click");
    w.P62_Click();
    for (double position : points) {
        tickAt(position);
        expectOnTheRecords("tick");
    }
    // The inserts fall before the first record, between two and after the last, giving 3, 5.5, 8,
    // 11.25, 20, 25. The second partreplay trigger turns repeat off again for the next round.
    for (double position : {3.0, 8.0, 25.0}) {
        w.leftlist_DblClick(0);
        player.position = position;
        dialogs.answers = {true};
        w.addpart_Click();
        expectOnTheRecords("insert");
        w.partreplay->trigger();
        expectOnTheRecords("repeat on after the insert");
        w.partreplay->trigger();
    }

    // The lookup itself reads nothing outside the records.
    EXPECT_EQ(w.recordValue(-2), 3);
    // An index below the range gives the first record and one above it the last, here the inserted
    // 25.
    EXPECT_EQ(w.recordValue(w.allcline + 1), 25);
    w.P3_Click();
    EXPECT_EQ(w.recordValue(0), 0);
}

TEST_F(NavigationTest, RowClicksSelectAndCtrlAddsToTheSelection)
{
    Form1& w = startTutorial(recordsAt({"10", "20", "30"}), false, 3, 40);
    const QColor selected(64, 64, 64);
    w.pressctrl = true;
    for (int row : {0, 1, 2}) w.leftlist_Click(row);
    for (int row : {0, 1, 2}) EXPECT_EQ(w.leftlist[row]->backColor(), selected);
    // With three rows selected there is no single row to edit, but all of them can be deleted.
    EXPECT_FALSE(w.editpart->isEnabled());
    EXPECT_TRUE(w.delpart->isEnabled());

    w.pressctrl = false;
    w.leftlist_Click(1);
    EXPECT_EQ(w.leftlist[0]->backColor(), QColor(Qt::black));
    EXPECT_EQ(w.leftlist[1]->backColor(), selected);
    EXPECT_TRUE(w.editpart->isEnabled());
    EXPECT_TRUE(w.fhfdhghjhfds->isEnabled());

    w.leftlist_Click(20);  // an empty row changes nothing
    EXPECT_EQ(w.leftlist[1]->backColor(), selected);

    w.fhfdhghjhfds->trigger();
    EXPECT_EQ(w.leftlist[1]->backColor(), QColor(Qt::black));
    EXPECT_FALSE(w.editpart->isEnabled());
    EXPECT_FALSE(w.delpart->isEnabled());
}

// A double-click is one Click and then a DblClick, and no Click after it: the row it played
// is not left selected for a delete.
TEST_F(NavigationTest, DoubleClickingARowLeavesNothingSelected)
{
    Form1& w = startTutorial(recordsAt({"10", "20", "30"}), false, 3, 40);
    w.show();
    real_input::doubleClick(w.leftlist[1]);
    EXPECT_DOUBLE_EQ(w.NowLine2, 20);
    for (ClickLabel* row : w.leftlist) EXPECT_NE(row->backColor(), QColor(64, 64, 64));

    // The question is answered yes, so the unchanged file comes from an empty selection and not
    // from a declined delete.
    dialogs.answers = {true};
    w.delpart_Click();
    EXPECT_TRUE(dialogs.shown.last().contains("未删除任何数据"));
    EXPECT_EQ(readFile("MV/lesson.txt"), recordsAt({"10", "20", "30"}));

    real_input::click(w.leftlist[2]);
    EXPECT_EQ(w.leftlist[2]->backColor(), QColor(64, 64, 64)) << "a single click still selects";
}

}  // namespace
