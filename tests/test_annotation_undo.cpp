// Undo and redo over a real annotation file: the bytes on disk after every step, with the keys
// a learner presses.
#include "tutorial_fixture.h"

#include <QLineEdit>

#include "app/click_label.h"
#include "real_input.h"
#include "segments/value_editor.h"

namespace {

const QString kOutsideChange =
    "系统提示 ...|系统提示：段落文件已被其他程序修改，为了不覆盖它的修改，本次没有撤销：";

class AnnotationUndoTest : public TutorialTest {
protected:
    QByteArray annotation() const { return readFile("MV/lesson.txt"); }
    QString path() const { return home.path() + "/MV/lesson.txt"; }

    Form1& playShown(const QByteArray& records)
    {
        Form1& w = startTutorial(records, false, 3, 40);
        EXPECT_TRUE(real_input::showActive(w));
        return w;
    }
    void undo() { real_input::key(form.get(), Qt::Key_Z, Qt::ControlModifier); }
    void redo() { real_input::key(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    // Points at 10, 20 and 30 with one inserted at 15, and the repeat on again, playing.
    Form1& repeatingAfterAPointAt15()
    {
        Form1& w = startTutorial(recordsAt({"10", "20", "30"}), true, 3, 40);
        real_input::showActive(w);
        dialogs.answers = {true};
        player.position = 15;
        w.addpart_Click();  // which switches repeat off
        w.partreplay_Click();
        w.playnum_Click();
        return w;
    }

    QStringList rows() const
    {
        QStringList shown;
        for (const ClickLabel* row : form->leftlist)
            if (!row->text().isEmpty()) shown << row->text();
        return shown;
    }

    // Each change the learner can make, one after the other, keeping the file after each.
    QList<QByteArray> makeEveryChange(Form1& w)
    {
        QList<QByteArray> states{annotation()};
        dialogs.answers = {true};
        player.position = 15;
        w.addpart_Click();  // insert at 15
        states << annotation();

        w.leftlist_Click(2);
        dialogs.inModal = [](QDialog& window) {
            auto& editor = static_cast<Form2&>(window);
            editor.Text1->setText("25");
            editor.Command2_Click();
        };
        w.editpart_Click();  // 20 becomes 25
        states << annotation();

        w.moveRecord(0, 7.5);  // the segment bar's drag
        states << annotation();

        w.leftlist_Click(3);
        w.nudgeSelected(0.1);  // 30 becomes 30.1
        states << annotation();

        dialogs.answers = {true};
        w.alldelpart_Click();
        states << annotation();
        return states;
    }
};

TEST_F(AnnotationUndoTest, EveryChangeUndoesToTheBytesBeforeItAndRedoesToTheBytesAfter)
{
    // A notes line the format drops at the first write comes back with the first undo.
    const QByteArray original = recordsAt({"10", "20", "30"}) + "my notes\r\n";
    Form1& w = playShown(original);
    const QList<QByteArray> states = makeEveryChange(w);
    ASSERT_EQ(states.size(), 6);
    for (qsizetype i = 1; i < states.size(); ++i) ASSERT_NE(states[i], states[i - 1]) << i;
    EXPECT_EQ(states.last(), "\r\n");

    for (qsizetype i = states.size() - 2; i >= 0; --i) {
        undo();
        EXPECT_EQ(annotation(), states[i]) << "undo to state " << i;
    }
    EXPECT_EQ(annotation(), original);
    EXPECT_EQ(rows(), QStringList({"Part:001┇0:10/10", "Part:002┇0:20/20", "Part:003┇0:30/30"}));
    EXPECT_EQ(w.allcline, 2);
    undo();
    EXPECT_EQ(annotation(), original) << "nothing older to undo";
    EXPECT_EQ(w.panelText("sbr1Msg2"), "没有可以撤销的段落修改");

    for (qsizetype i = 1; i < states.size(); ++i) {
        redo();
        EXPECT_EQ(annotation(), states[i]) << "redo to state " << i;
    }
    redo();
    EXPECT_EQ(annotation(), "\r\n");
    EXPECT_EQ(w.panelText("sbr1Msg2"), "没有可以重做的段落修改");
    EXPECT_EQ(w.allcline, -1);
    EXPECT_TRUE(rows().isEmpty());

    // A new change after undoing drops what could have been redone.
    undo();
    undo();
    w.moveRecord(0, 1);
    const QByteArray moved = annotation();
    redo();
    EXPECT_EQ(annotation(), moved);
}

// The segments follow the records an undo brings back: a point taken back no longer bounds the
// current segment, and the player's loop holds the segment as it is now.
TEST_F(AnnotationUndoTest, TheCurrentSegmentFollowsTheRecordsAnUndoBringsBack)
{
    Form1& w = repeatingAfterAPointAt15();
    ASSERT_EQ(w.NowLine1, 10);
    ASSERT_EQ(w.NowLine2, 15);
    player.position = 17;
    undo();
    EXPECT_EQ(w.allcline, 2);
    EXPECT_EQ(w.NowLine1, 10);
    EXPECT_EQ(w.NowLine2, 20);
    EXPECT_EQ(player.loop, (FakePlayer::Loop{10, 20, 2}));
}

// An undo that takes back a point before the segment being repeated only renumbers that
// segment: its plays go on, so the counter carries on and no play is added.
TEST_F(AnnotationUndoTest, AnUndoBeforeTheRepeatedLastSegmentLeavesItsPlaysAlone)
{
    Form1& w = repeatingAfterAPointAt15();
    for (int step = 0; step < 3; ++step) real_input::key(&w, Qt::Key_PageDown);
    ASSERT_EQ(w.allnowline, 4);
    ASSERT_EQ(w.NowLine1, 30);
    player.advance(10);  // the first jump back
    player.advance(1);
    ASSERT_EQ(w.replayok, 2);

    undo();
    EXPECT_EQ(w.allcline, 2);
    EXPECT_EQ(w.allnowline, 3);
    EXPECT_EQ(w.NowLine1, 30);
    EXPECT_EQ(w.NowLine2, 40);
    EXPECT_EQ(w.replayok, 2);
    w.Timer3_Timer();
    EXPECT_EQ(player.loop, (FakePlayer::Loop{30, 40, 1}));
    player.advance(9);  // the last jump back
    EXPECT_EQ(w.Label5->text(), "3");
    EXPECT_FALSE(player.loop);  // the third play was the last
}

// Deleting stops playback; the learner can still take it back, and playing again keeps what
// can be undone.
TEST_F(AnnotationUndoTest, ADeleteThatStoppedPlaybackCanBeUndoneBeforeAndAfterPlayingAgain)
{
    const QByteArray original = recordsAt({"10", "20", "30"});
    Form1& w = playShown(original);
    w.leftlist_Click(1);
    dialogs.answers = {true};
    w.delpart_Click();
    ASSERT_FALSE(w.isplaying);
    const QByteArray deleted = annotation();
    ASSERT_EQ(deleted, recordsAt({"10", "30"}));
    w.playnum_Click();
    undo();
    EXPECT_EQ(annotation(), original);
    EXPECT_EQ(rows().size(), 3);

    w.leftlist_Click(0);
    dialogs.answers = {true};
    w.delpart_Click();
    undo();  // while stopped
    EXPECT_EQ(annotation(), original);
    redo();
    EXPECT_EQ(annotation(), recordsAt({"20", "30"}));
}

TEST_F(AnnotationUndoTest, AFileChangedByAnotherProgramIsNeverOverwrittenByAnUndo)
{
    Form1& w = playShown(recordsAt({"10", "20", "30"}));
    w.moveRecord(1, 22);
    const QByteArray ours = annotation();
    const QByteArray theirs = recordsAt({"10", "22", "30", "35"});
    writeFile("MV/lesson.txt", theirs);
    undo();
    EXPECT_EQ(annotation(), theirs);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0], kOutsideChange + path());

    // Put back as this program left it, the undo goes through.
    writeFile("MV/lesson.txt", ours);
    undo();
    EXPECT_EQ(annotation(), recordsAt({"10", "20", "30"}));
    // A file gone is no file as this program left it either.
    w.moveRecord(1, 23);
    QFile::remove(path());
    undo();
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(dialogs.shown.size(), 2);
}

// A change made over another program's edit is read again first; taking it back gives that
// program's file, and nothing older can be undone over it.
TEST_F(AnnotationUndoTest, UndoStopsAtAnotherProgramsEditThatAChangeReadAgain)
{
    Form1& w = playShown(recordsAt({"10", "20", "30"}));
    w.moveRecord(1, 22);
    const QByteArray theirs = recordsAt({"10", "22", "30", "35"});
    writeFile("MV/lesson.txt", theirs);
    w.moveRecord(0, 5);
    ASSERT_EQ(w.allcline, 3) << "read again before the move";
    ASSERT_TRUE(annotation().contains("0:35/35"));
    undo();
    EXPECT_EQ(annotation(), theirs);
    undo();
    EXPECT_EQ(annotation(), theirs);
    EXPECT_EQ(w.panelText("sbr1Msg2"), "没有可以撤销的段落修改");
}

// Keys typed into another window are that window's.
TEST_F(AnnotationUndoTest, CtrlZInTheValueEditorUndoesNothingOfTheFile)
{
    Form1& w = playShown(recordsAt({"10", "20", "30"}));
    w.moveRecord(1, 22);
    const QByteArray moved = annotation();
    w.leftlist_Click(1);
    dialogs.inModal = [](QDialog& window) {
        ASSERT_TRUE(real_input::showActive(window));
        real_input::key(&window, Qt::Key_Z, Qt::ControlModifier);
        window.reject();
    };
    w.editpart_Click();
    EXPECT_EQ(annotation(), moved);
}

}  // namespace
