/*
 * Drives the commands that insert, edit and delete segment records in a tutorial, and the delete
 * commands of a folder list. A test starts a window on an annotation file, queues answers in the
 * scripted dialogs, moves the fake player and calls the command. It then compares the questions
 * shown, the bytes on disk, the visible rows and the play state. Answers and editor actions must
 * be set before the command runs, because the dialogs use them during the call. File and window
 * text are compared separately, since a failed save must leave both as they were.
 */
#include "tutorial_fixture.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/click_label.h"
#include "folder_list_fixture.h"
#include "segments/annotation_codec.h"
#include "segments/value_editor.h"

namespace {

// Ends at the open bracket: the test appends the position and the closing one, so an insert at 15
// ends in "(15)".
const QString kAskInsert = "系统提示 ...|系统提示：您确定要添加段落点？(";
const QString kAskDelete =
    "系统提示 ...|系统提示：您确定要删除选中的项目？(如果是段落，删除成功后播放将停止)";
const QString kAskDeleteAll = "系统提示 "
                              "...|系统提示：您确定要删除全部的项目？("
                              "若删除的是段落，删除成功后播放将停止，请按播放键重新播放)";
const QString kNothingDeleted = "系统提示 "
                                "...|"
                                "系统提示：未删除任何数据，要删除选定的段落请先在右边段落列表单击想"
                                "删除的时间点，按住CTRL再点可多选。";
const QString kNotANumber = "出现错误 ...|系统提示：只能输入数字和小数点！";

// Splits the readable form at "┇" and lets gbkRecord() build the bytes of the file. The text must
// contain the separator, as indexOf() would give -1 without it.
QByteArray record(const char* text)
{
    const QByteArray utf8(text);
    const qsizetype separator = utf8.indexOf("┇");
    // The separator takes three bytes in UTF-8, so the second half starts 3 after it.
    return gbkRecord(utf8.left(separator).constData(), utf8.mid(separator + 3).constData());
}

// The records are followed by one closing line end. An empty annotation is therefore "\r\n" and
// not an empty file.
QByteArray fileOf(std::initializer_list<const char*> records)
{
    QByteArray bytes;
    for (const char* text : records) bytes += record(text);
    return bytes + "\r\n";
}

class SegmentEditingTest : public TutorialTest {
protected:
    // A table case starts a window of its own; the last one took the player's video along.
    Form1& restartTutorial(const QByteArray& records, bool repeat, double length)
    {
        // The old window goes first, so that two windows never share the player and the dialogs.
        // The list of shown messages starts afresh for the case, but enterMeant and modalRuns run
        // on, so a looping test has to look at the last entry there.
        form.reset();
        if (!player.video) player.video = player.newVideo();
        dialogs.shown.clear();
        return startTutorial(records, repeat, 3, length);
    }

    // Reads the file from disk, so a change that reached just the window's own text does not pass.
    QByteArray annotation() const { return readFile("MV/lesson.txt"); }

    // Rows without a record have an empty caption and are left out, so a cleared list compares as
    // an empty one.
    QStringList rows() const
    {
        QStringList captions;
        for (ClickLabel* row : form->leftlist)
            if (!row->text().isEmpty()) captions << row->text();
        return captions;
    }

    void select(std::initializer_list<int> rows)
    {
        // Stands for a held CTRL key, which makes the clicks add to the selection. It is reset so
        // that a later click selects a single row again.
        form->pressctrl = true;
        for (int row : rows) form->leftlist_Click(row);
        form->pressctrl = false;
    }

    // Call this before the command that opens the editor, as the action runs inside that call. The
    // cast is unchecked, so the next modal window must be a Form2, and what the action captures by
    // reference must live until then.
    void inEditor(std::function<void(Form2&)> act)
    {
        dialogs.inModal = [act](QDialog& window) { act(static_cast<Form2&>(window)); };
    }

    static void type(QWidget* widget, int key, const QString& text)
    {
        // sendEvent() delivers at once and takes no ownership, so events on the stack are enough
        // and the widget has reacted when type() returns.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &release);
    }
};

TEST_F(SegmentEditingTest, InsertAsksPausesAndASecondPressResumes)
{
    Form1& w = startTutorial(recordsAt({"10", "20"}), false, 3, 30);
    player.position = 15;
    dialogs.answers = {true};
    w.addpart->trigger();

    EXPECT_EQ(dialogs.shown, QStringList({kAskInsert + "15)"}));
    EXPECT_EQ(dialogs.enterMeant,
              QList{UserDialogs::EnterMeans::Ok});  // insert, then Enter, from a remote
    // A whole number gets a 0 appended in the first part alone: 15 is written as "0:150/15", while
    // 7.5 would give "0:7.5/7.5". The records that were there keep their text.
    EXPECT_EQ(annotation(), fileOf({"Part:┇0:10/10", "Part:┇0:150/15", "Part:┇0:20/20"}));
    // The numbers in the captions follow the place in the list, so the record at 20 moves from 002
    // to 003 when 15 goes in before it.
    EXPECT_EQ(rows(), QStringList({"Part:001┇0:10/10", "Part:002┇0:150/15", "Part:003┇0:20/20"}));
    // The new point becomes the current one, shown by the bright green.
    EXPECT_EQ(w.leftlist[1]->foreColor(), QColor(0, 255, 0));
    EXPECT_FALSE(player.playing);
    EXPECT_FALSE(w.addpart->isEnabled());
    EXPECT_EQ(w.panelText("sbr1Msg2"), "插入了段落时间点(已暂停):15");

    // The keys call the command whatever the menu item's state.
    w.addpart_Click();
    // Still one question: while paused by an insert, the command resumes playing and adds no
    // second record.
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(annotation(), fileOf({"Part:┇0:10/10", "Part:┇0:150/15", "Part:┇0:20/20"}));
}

// Mark the end of a figure, then drill it: F4 repeats the segment that ends at the new point,
// from the point before it, at any count.
TEST_F(SegmentEditingTest, RepeatAfterAnInsertDrillsTheSegmentJustMarked)
{
    for (int count : {5, 5001}) {
        SCOPED_TRACE(count);
        Form1& w = restartTutorial(recordsAt({"5.5", "11.25"}), false, 30);
        w.re_Click(count);
        // Puts the current segment at 5.5 to 11.25 before the insert at 7 splits it.
        tickAt(6);
        player.position = 7;
        dialogs.answers = {true};
        w.addpart_Click();
        // allcline is the index of the last record, so three records give 2. allnowline is 1, the
        // new point at 7 between 5.5 and 11.25.
        ASSERT_EQ(w.allcline, 2);
        EXPECT_EQ(w.allnowline, 1);

        w.partreplay->trigger();
        EXPECT_EQ(w.NowLine1, 5.5);
        EXPECT_EQ(w.NowLine2, 7);
        w.playOrPause();
        EXPECT_TRUE(player.playing);
        // Paused right at the new point, so the first tick already sends it back.
        tickAt(7);
        EXPECT_EQ(player.position, 5.5);
        EXPECT_EQ(w.replayok, 2);
        // The rest of the repeats is handed to the player as a loop. The tick at 7 has brought
        // replayok to 2, so a count of 5 leaves 3 passes and 5001 leaves 4999. Each finished pass
        // then raises replayok by one.
        EXPECT_EQ(player.loop, (FakePlayer::Loop{5.5, 7, count - 2}));
        ASSERT_TRUE(player.finishLoopPass());
        EXPECT_EQ(player.position, 5.5);
        EXPECT_EQ(w.replayok, 3);
    }
}

// Runs the insert with repeat on and off, confirmed, cancelled and at a point that counts as
// already there. The player ends up paused in all four cases. Repeat is switched off by a
// confirmed insert and survives a cancelled one.
TEST_F(SegmentEditingTest, InsertOutcomes)
{
    const QByteArray original = recordsAt({"10", "20"});
    const QByteArray inserted = fileOf({"Part:┇0:10/10", "Part:┇0:150/15", "Part:┇0:20/20"});
    const struct {
        const char* name;
        bool repeat;
        double position;
        bool answer;
        bool asked;
        QByteArray file;
        bool repeatAfter;
    } cases[] = {
        {"repeat on is switched off", true, 15, true, true, inserted, false},
        {"cancel", false, 15, false, true, original, false},
        {"cancel leaves repeat on", true, 15, false, true, original, true},
        // The current point after loading is the first record, 10.
        {"equal to the current point", false, 10.004, true, false, original, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& w = restartTutorial(original, c.repeat, 30);
        dialogs.answers = {c.answer};
        ASSERT_TRUE(player.playing);
        player.position = c.position;
        w.addpart_Click();
        // 10.004 is close enough to the current point 10 to count as the same, so no question
        // comes up and the file stays as it was.
        EXPECT_EQ(!dialogs.shown.isEmpty(), c.asked);
        EXPECT_EQ(annotation(), c.file);
        EXPECT_FALSE(player.playing);
        EXPECT_FALSE(w.P2->isHidden());
        // The mode, the mark in the menu and the visibility of P6 must agree, or the window would
        // show a state it is not in.
        EXPECT_EQ(w.replaymode, c.repeatAfter);
        EXPECT_EQ(w.P6->isHidden(), c.repeatAfter);
        EXPECT_EQ(w.partreplay->isChecked(), c.repeatAfter);
    }
}

TEST_F(SegmentEditingTest, InsertIsForTutorialsOnly)
{
    Form1& w = start(writeFile("song.mp3", "audio"));
    player.position = 5;
    w.addpart_Click();
    // The command has to return before it asks or pauses, as a plain song has no annotation to
    // write to.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(player.playing);
}

TEST_F(SegmentEditingTest, EditRewritesTheSelectedRecordOnly)
{
    // The rhythm mark and the longer record carry the edited text as a part of theirs.
    const QByteArray original = fileOf({"Part:┇0:12.25/12.25", "Part:┇0:30.25/30.25",
                                        "Jazz:002┇0:30.25/30.25", "Part:┇0:30.25/30.251"});
    // The typed value replaces both parts of the record, in the same form as an insert: 31 becomes
    // "0:310/31" and 31.5 becomes "0:31.5/31.5". A leading zero is dropped, so 0.5 becomes
    // "0:.5/.5". The rhythm record keeps its "Jazz:002" in front.
    const struct {
        const char* typed;
        int row;
        QByteArray file;
    } cases[] = {
        {"31.5", 1,
         fileOf({"Part:┇0:12.25/12.25", "Part:┇0:31.5/31.5", "Jazz:002┇0:30.25/30.25",
                 "Part:┇0:30.25/30.251"})},
        {"31", 1,
         fileOf({"Part:┇0:12.25/12.25", "Part:┇0:310/31", "Jazz:002┇0:30.25/30.25",
                 "Part:┇0:30.25/30.251"})},
        {"0.5", 1,
         fileOf({"Part:┇0:12.25/12.25", "Part:┇0:.5/.5", "Jazz:002┇0:30.25/30.25",
                 "Part:┇0:30.25/30.251"})},
        {"40", 2,
         fileOf({"Part:┇0:12.25/12.25", "Part:┇0:30.25/30.25", "Jazz:002┇0:400/40",
                 "Part:┇0:30.25/30.251"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Form1& w = restartTutorial(original, false, 245);
        w.leftlist_Click(c.row);
        ASSERT_TRUE(w.editpart->isEnabled());
        QString shownValue;
        // Runs inside trigger() below, so shownValue is filled by the time it is checked.
        inEditor([&](Form2& editor) {
            EXPECT_EQ(editor.windowTitle(), "编辑数据...");
            // The editor carries the index of the edited row in the tooltip of its text box.
            EXPECT_EQ(editor.Text1->toolTip(), QString::number(c.row));
            shownValue = editor.Text1->text();
            editor.Text1->setText(c.typed);
            editor.Command2_Click();
        });
        w.editpart->trigger();
        EXPECT_EQ(shownValue, "30.25");
        EXPECT_EQ(annotation(), c.file);
        // Window and file must hold the same text after the save. The window's copy lacks the
        // closing line end, which is added here for the comparison.
        EXPECT_EQ(decodeAnnotation(c.file).text, w.nowtxt() + "\r\n");
        EXPECT_FALSE(player.playing);
        EXPECT_FALSE(w.editpart->isEnabled());  // the redraw cleared the selection
    }
}

TEST_F(SegmentEditingTest, TheEditorKeepsANumberOrCloses)
{
    const QByteArray original = fileOf({"Part:┇0:0.5/0.5", "Part:┇0:12.5/12.5"});
    Form1& w = startTutorial(original, false, 3, 30);
    w.leftlist_Click(0);
    inEditor([&](Form2& editor) {
        editor.show();
        // The editor opens with the text of the record, "0.5", but a refused key puts back the
        // shorter ".5".
        EXPECT_EQ(editor.Text1->text(), "0.5");
        type(editor.Text1, Qt::Key_A, "a");  // a letter brings back the value the list shows
        EXPECT_EQ(editor.Text1->text(), ".5");
        type(editor.Text1, Qt::Key_5, "5");  // still a number, so it stays
        EXPECT_EQ(editor.Text1->text(), ".55");

        editor.Text1->setText("1-2");  // put in without keys
        // setText() sends no key events, so the check made while typing never sees "1-2". The
        // confirm command has to test the value again, report it and leave the editor open.
        editor.Command2_Click();
        EXPECT_EQ(dialogs.shown, QStringList({kNotANumber}));
        EXPECT_TRUE(editor.isVisible());

        type(editor.Text1, Qt::Key_Escape, QString());
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(editor.result(), QDialog::Rejected);
    });
    w.editpart_Click();
    EXPECT_EQ(annotation(), original);

    // Cancel, in a fresh dialog that starts from the list again.
    w.leftlist_Click(1);
    inEditor([&](Form2& editor) {
        EXPECT_EQ(editor.Text1->text(), "12.5");
        editor.Text1->setText("13");
        editor.Command1->click();
    });
    w.editpart_Click();
    EXPECT_EQ(annotation(), original);
    EXPECT_EQ(dialogs.modalRuns, 2);

    // Without one single row selected there is nothing to edit.
    select({0, 1});
    EXPECT_FALSE(w.editpart->isEnabled());
    w.editpart_Click();
    EXPECT_EQ(dialogs.modalRuns, 2);
}

TEST_F(SegmentEditingTest, DeleteRemovesTheSelectedRecordsAndStops)
{
    // The second case has one record whose text is the beginning of the next, "12.25/12.25" and
    // "12.25/12.251". Cutting the text out wherever it occurs would damage the longer record.
    const struct {
        const char* name;
        QByteArray original;
        std::initializer_list<int> rows;
        QByteArray file;
    } cases[] = {
        {"two segment rows and a rhythm row",
         fileOf({"Part:┇0:10/10", "Part:┇0:20/20", "Jazz:002┇0:25/25", "Part:┇0:30/30",
                 "Part:┇0:40/40"}),
         {0, 2, 3},
         fileOf({"Part:┇0:20/20", "Part:┇0:40/40"})},
        {"a record that starts another",
         fileOf({"Part:┇0:12.25/12.25", "Part:┇0:12.25/12.251"}),
         {0},
         fileOf({"Part:┇0:12.25/12.251"})},
        {"the last record", fileOf({"Part:┇0:10/10"}), {0}, "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& w = restartTutorial(c.original, false, 60);
        dialogs.answers = {true};
        // Row indices count rhythm records too, so 0, 2 and 3 are the records at 10, 25 and 30.
        select(c.rows);
        w.delpart->trigger();
        EXPECT_EQ(dialogs.shown, QStringList({kAskDelete}));
        EXPECT_EQ(dialogs.enterMeant.last(),
                  UserDialogs::EnterMeans::Cancel);  // Enter alone deletes nothing
        EXPECT_EQ(annotation(), c.file);
        // Deleting selected segments stops the tutorial, and the rows are cleared although records
        // may remain in the file.
        EXPECT_FALSE(w.isplaying);
        EXPECT_TRUE(rows().isEmpty());
    }
}

TEST_F(SegmentEditingTest, DeleteWithoutASelectionOrCancelled)
{
    const QByteArray original = recordsAt({"10", "20"});
    Form1& w = startTutorial(original, false, 3, 30);
    dialogs.answers = {true};
    w.delpart_Click();
    // The question comes before the selection is checked, so both messages appear even with
    // nothing selected.
    EXPECT_EQ(dialogs.shown, QStringList({kAskDelete, kNothingDeleted}));
    EXPECT_EQ(annotation(), original);
    // isplaying stays true while the player stands still: the tutorial is paused and not stopped,
    // so playnum_Click() below can resume it.
    EXPECT_TRUE(w.isplaying);
    EXPECT_FALSE(player.playing);

    w.playnum_Click();
    w.leftlist_Click(0);
    dialogs.answers = {false};
    w.delpart_Click();
    EXPECT_EQ(annotation(), original);
    EXPECT_TRUE(player.playing);  // Cancel resumes
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(SegmentEditingTest, DeleteAllEmptiesTheFileAndTheNextInsertIsRecordZero)
{
    Form1& w =
        startTutorial(fileOf({"Part:┇0:10/10", "Jazz:001┇0:15/15", "Part:┇0:20/20"}), false, 3, 30);
    // The first answer is for deleting, the second for the insert further down.
    dialogs.answers = {true, true};
    w.alldelpart->trigger();
    EXPECT_EQ(dialogs.shown, QStringList({kAskDeleteAll}));
    EXPECT_EQ(dialogs.enterMeant, QList{UserDialogs::EnterMeans::Cancel});
    EXPECT_EQ(annotation(), "\r\n");
    EXPECT_TRUE(rows().isEmpty());
    // Unlike deleting selected rows, deleting all of them pauses the tutorial and keeps it open,
    // so that an insert can follow.
    EXPECT_TRUE(w.isplaying);
    EXPECT_FALSE(player.playing);
    // allcline is the index of the last record, hence -1 with none left. The insert at 7.5 then
    // makes it 0, and the row is numbered 001.
    EXPECT_EQ(w.allcline, -1);
    EXPECT_EQ(w.nowPlayNow, "/0");

    player.position = 7.5;
    w.addpart_Click();
    EXPECT_EQ(annotation(), fileOf({"Part:┇0:7.5/7.5"}));
    EXPECT_EQ(rows(), QStringList({"Part:001┇0:7.5/7.5"}));
    EXPECT_EQ(w.allcline, 0);
    EXPECT_EQ(w.PartPage, 1);
}

// Makes saving impossible and runs the four commands one after another on the same window. Text,
// rows and play state must be as before after each of them, so nothing may be changed for good
// until the file is written.
TEST_F(SegmentEditingTest, AFailedWriteLosesNothing)
{
    const QByteArray original = fileOf({"Part:┇0:10/10", "Jazz:002┇0:15/15", "Part:┇0:20/20"});
    Form1& w = startTutorial(original, false, 3, 30);
    const QString before = w.nowtxt();
    const QStringList shownBefore = rows();
    ASSERT_EQ(shownBefore,
              QStringList({"Part:001┇0:10/10", "Jazz:002┇0:15/15", "Part:003┇0:20/20"}));
    // Something that cannot be replaced by a file stands where the file was.
    const QString path = home.path() + "/MV/lesson.txt";
    QFile::remove(path);
    // A directory under the file's name makes the save fail without relying on file permissions.
    QDir().mkpath(path);

    const std::function<void()> commands[] = {
        [&] {
            player.position = 12;
            dialogs.answers = {true};
            w.addpart_Click();
        },
        [&] {
            w.leftlist_Click(0);
            inEditor([](Form2& editor) {
                editor.Text1->setText("11");
                editor.Command2_Click();
            });
            w.editpart_Click();
        },
        [&] {
            select({0, 1});
            dialogs.answers = {true};
            w.delpart_Click();
        },
        [&] {
            dialogs.answers = {true};
            w.alldelpart_Click();
        },
    };
    for (const auto& command : commands) {
        dialogs.shown.clear();
        command();
        EXPECT_TRUE(dialogs.shown.last().contains("保存失败"))
            << dialogs.shown.join("\n").toStdString();
        EXPECT_EQ(w.nowtxt(), before);
        EXPECT_EQ(rows(), shownBefore);
        EXPECT_TRUE(w.isplaying);
        EXPECT_TRUE(QFileInfo(path).isDir());
    }
    // Still three records, 0 to 2: the failed insert and the failed deletes left the index of the
    // last one alone.
    EXPECT_EQ(w.allcline, 2);

    // Once the file can be written again it is what the list showed all along.
    QDir().rmdir(path);
    ASSERT_TRUE(w.Savenowtxt());
    EXPECT_EQ(annotation(), original);
}

using FolderListEditingTest = FolderListTest;

TEST_F(FolderListEditingTest, DeleteRemovesWholeNamesFromTheList)
{
    Form1& w = playList("|a.mp3|aa.mp3|b.mp3");
    w.pressctrl = true;
    w.leftlist_Click(0);
    w.leftlist_Click(2);
    dialogs.answers = {true};
    w.delpart_Click();
    // Names are removed whole, with the bar in front of them. Cutting out a bare "a.mp3" would
    // also eat the end of "aa.mp3".
    EXPECT_EQ(w.allfilelist, "|aa.mp3");
    EXPECT_EQ(w.leftlist[0]->text(), "aa.mp3");
    EXPECT_EQ(w.leftlist[1]->text(), QString());
    // Deleting some entries just pauses here, while clearing the whole list in the next test ends
    // playing.
    EXPECT_TRUE(w.isplaying);
    EXPECT_FALSE(player.playing);
}

TEST_F(FolderListEditingTest, DeleteAllClearsTheListAndStops)
{
    Form1& w = playList("|a.mp3|b.mp3");
    dialogs.answers = {true};
    w.alldelpart_Click();
    EXPECT_EQ(w.allfilelist, QString());
    // The folder path is emptied together with the list that came from it.
    EXPECT_EQ(w.openfoldpath, QString());
    EXPECT_FALSE(w.gsdgosdfadg->isEnabled());
    EXPECT_FALSE(w.isplaying);
    EXPECT_EQ(w.leftlist[0]->text(), QString());
}

}  // namespace
