// Bad annotation files: a tutorial starts with each, plays through its segments and closes.
// What the learner sees, and that the file is left byte for byte as it was, since the learner
// changed nothing.
#include "tutorial_fixture.h"

#include <QLineEdit>
#include <QStringEncoder>

#include <algorithm>

#include "app/click_label.h"
#include "segments/value_editor.h"

namespace {

struct AnnotationCase {
    const char* name;
    QByteArray file;
    int records;          // records loaded and shown as rows
    bool segments;        // the tutorial offers its segment commands
    const char* message;  // the message panel once it has started
};

void PrintTo(const AnnotationCase& c, std::ostream* out)
{
    *out << c.name;
}

QByteArray gbk(const char* text)
{
    QStringEncoder encoder("GBK");
    return encoder.encode(QString::fromUtf8(text));
}

QByteArray utf16(const char* text, bool littleEndian, bool mark)
{
    QByteArray bytes;
    for (QChar c : (mark ? QString(QChar(0xFEFF)) : QString()) + QString::fromUtf8(text)) {
        bytes += char(littleEndian ? c.unicode() & 0xFF : c.unicode() >> 8);
        bytes += char(littleEndian ? c.unicode() >> 8 : c.unicode() & 0xFF);
    }
    return bytes;
}

QByteArray withBadRecord(const char* seconds)
{
    return gbkRecord("Part:", "0:5/5")
        + gbkRecord("Part:", (QByteArray("0:7/") + seconds).constData())
        + gbkRecord("Part:", "0:9/9") + "\r\n";
}

QByteArray fortyThousandRecords()
{
    QByteArray many;
    for (int i = 0; i < 40000; ++i) many += gbkRecord("Part:", "0:1/1");
    return many;
}

QByteArray binaryJunk()
{
    QByteArray junk;
    for (int round = 0; round < 16; ++round)
        for (int byte = 0; byte < 256; ++byte) junk += char(byte ^ round);
    return junk;
}

std::vector<AnnotationCase> annotationCases()
{
    const char* const started = "开始播放:lesson.wmv";
    const char* const refused =
        "系统提示：段落文件的编码无法识别，本次只播放视频，不会改写该文件。";
    const QByteArray fiveMegabytes(5 << 20, 'x');
    return {
        {"empty", "", 0, true, started},
        {"lone_CR_LF", "\r\n", 0, true, started},
        {"binary_junk", binaryJunk(), 0, false, refused},
        // A lead byte followed by 7F, which is never a second byte.
        {"invalid_GBK",
         QByteArray("Part:\xA9\xAB"
                    "0:5/5\r\nPart:\x81\x7F/7\r\n"),
         0, false, refused},
        {"records_40000_past_16_bits", fortyThousandRecords(), 0, false,
         "系统提示：段落文件的段落太多（超过 32768 个），本次只播放视频，不会改写该文件。"},
        {"UTF8_with_the_separator",
         QString("说明：慢速跟练\r\nPart:┇0:5/5\r\nJazz:002┇0:8.20/8.2\r\n\r\n").toUtf8(), 2, true,
         started},
        {"line_of_5_MB_without_records", fiveMegabytes, 0, true, started},
        {"record_of_5_MB", gbkRecord("Part:", "0:5/5/" + fiveMegabytes), 1, true, started},
        {"seconds_empty", withBadRecord(""), 2, true, started},
        {"seconds_not_a_number", withBadRecord("abc"), 2, true, started},
        {"seconds_negative", withBadRecord("-5"), 3, true, started},
        {"seconds_NaN_like",
         withBadRecord("nan") + gbkRecord("Part:", "0:8/NaN") + gbkRecord("Part:", "0:8/-1.#IND"),
         2, true, started},
        {"seconds_1e300", withBadRecord("1e300"), 3, true, started},
        {"seconds_beyond_a_double", withBadRecord("1e400"), 2, true, started},
        // Windows Notepad's "Unicode": its records play, and it is never written.
        {"UTF16LE_with_mark", utf16("Part:┇0:5/5\r\nPart:┇0:9/9\r\n", true, true), 2, true,
         "系统提示：段落文件是 UTF-16 编码，可以照常复读，但本程序不会改写该文件。"},
        {"UTF16LE_without_mark", utf16("Part:┇0:5/5\r\n说明\r\n", true, false), 1, true,
         "系统提示：段落文件是 UTF-16 编码，可以照常复读，但本程序不会改写该文件。"},
        {"UTF16_without_records", utf16("跟着慢慢练\r\n", true, true), 0, false, refused},
        {"NUL_in_GBK",
         QByteArray("Part:\xA9\xAB"
                    "0:5/5\r\n\0\r\n",
                    15),
         0, false, refused},
    };
}

class BadAnnotationFile : public TutorialTest,
                          public ::testing::WithParamInterface<AnnotationCase> {};

TEST_P(BadAnnotationFile, PlaysAndIsLeftAsItWas)
{
    const AnnotationCase& c = GetParam();
    Form1& w = startTutorial(c.file, true, 2, 30);
    EXPECT_TRUE(w.isplaying);
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(w.ismv, c.segments);
    EXPECT_EQ(w.addpart->isEnabled(), c.segments);
    EXPECT_EQ(w.allcline, c.records - 1);
    EXPECT_EQ(w.panelText("sbr1Msg2"), c.message);
    for (int row = 0; row < 27; ++row)
        EXPECT_EQ(!w.leftlist[row]->text().trimmed().isEmpty(), row < c.records) << row;

    // Every segment plays its passes and the tutorial runs to its end.
    for (double at = 0; at <= 30; at += 0.25) {
        tickAt(at);
        while (player.finishLoopPass()) tickAt(player.position);
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
    w.close();
    EXPECT_EQ(readFile("MV/lesson.txt"), c.file);
    EXPECT_EQ(readFile("MV/lesson.wmv"), "video");
}

INSTANTIATE_TEST_SUITE_P(Matrix, BadAnnotationFile, ::testing::ValuesIn(annotationCases()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

// The same kind of files, now changed by the learner: an insert at 15 s, an edit of the first
// row to 8 s or a delete of the first row, some after an outside editor changed the file while
// the tutorial played. The bytes on disk afterwards, and what the file held before in a backup
// wherever the rewrite drops a line with text.
namespace {

enum class Command { Insert, EditFirstRowTo8, DeleteFirstRow };

struct EditCase {
    const char* name;
    QByteArray file;
    Command command;
    QByteArray after;            // the file once the command is done
    QByteArray backup;           // lesson.txt.bak; "" when there must be none
    const char* said = "";       // the message panel once the command is done, "" unchecked
    QByteArray outside = {};     // written by another program after the start; "" none
    const char* refused = "";    // the notice that nothing was written, "" none
    bool earlierBackup = false;  // a lesson.txt.bak is there from before
};

void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.name;
}

const char* const kFiveAndNine = "Part:┇0:5/5\r\nPart:┇0:9/9\r\n\r\n";
const char* const kUtf16Refused = "系统提示：这个段落文件是 UTF-16 编码，本程序只读取不改写";
const char* const kGone = "系统提示：要修改的段落已不在段落文件里，本次没有保存。";
const char* const kBackedUp = "已备份原文件：lesson.txt.bak";
const char* const kReread = "段落文件已被其他程序修改，已重新读取";

std::vector<EditCase> editCases()
{
    const QByteArray notes = gbk("跟着老师慢慢练\r\n第二遍加速\r\n");
    return {
        {"UTF16LE_with_mark_insert",
         utf16(kFiveAndNine, true, true),
         Command::Insert,
         utf16(kFiveAndNine, true, true),
         "",
         "",
         {},
         kUtf16Refused},
        {"UTF16LE_without_mark_edit",
         utf16(kFiveAndNine, true, false),
         Command::EditFirstRowTo8,
         utf16(kFiveAndNine, true, false),
         "",
         "",
         {},
         kUtf16Refused},
        {"UTF16BE_delete",
         utf16(kFiveAndNine, false, true),
         Command::DeleteFirstRow,
         utf16(kFiveAndNine, false, true),
         "",
         "",
         {},
         kUtf16Refused},
        {"UTF8_with_mark_insert", "\xEF\xBB\xBF" + QByteArray(kFiveAndNine), Command::Insert,
         "\xEF\xBB\xBF" + QByteArray("Part:┇0:5/5\r\nPart:┇0:9/9\r\nPart:┇0:150/15\r\n\r\n"), ""},
        {"clean_GBK_insert", gbk(kFiveAndNine), Command::Insert,
         gbk("Part:┇0:5/5\r\nPart:┇0:9/9\r\nPart:┇0:150/15\r\n\r\n"), ""},
        {"notes_named_like_the_video_insert", notes, Command::Insert, gbk("Part:┇0:150/15\r\n\r\n"),
         notes, kBackedUp},
        {"text_after_the_number_edit", gbk("Part:┇0:5/5┇note\r\nPart:┇0:9/9\r\n\r\n"),
         Command::EditFirstRowTo8, gbk("Part:┇0:80/8\r\n\r\n"),
         gbk("Part:┇0:5/5┇note\r\nPart:┇0:9/9\r\n\r\n"), kBackedUp},
        {"decimal_comma_delete", gbk("Part:┇0:5/5\r\nPart:┇0:7,5/7,5\r\n\r\n"),
         Command::DeleteFirstRow, "\r\n", gbk("Part:┇0:5/5\r\nPart:┇0:7,5/7,5\r\n\r\n"), kBackedUp},
        {"out_of_range_insert", gbk("Part:┇0:5/1e309\r\nPart:┇0:9/9\r\n"), Command::Insert,
         gbk("Part:┇0:9/9\r\nPart:┇0:150/15\r\n\r\n"), gbk("Part:┇0:5/1e309\r\nPart:┇0:9/9\r\n"),
         kBackedUp},
        {"line_without_a_colon_edit", gbk("Part:┇0:5/5\r\n慢 速\r\n"), Command::EditFirstRowTo8,
         gbk("Part:┇0:80/8\r\n\r\n"), gbk("Part:┇0:5/5\r\n慢 速\r\n"), kBackedUp},
        {"earlier_backup_stays",
         notes,
         Command::Insert,
         gbk("Part:┇0:150/15\r\n\r\n"),
         "older",
         "已备份原文件：lesson.txt.bak2",
         {},
         "",
         true},
        {"outside_adds_a_record_insert", gbk(kFiveAndNine), Command::Insert,
         gbk("Part:┇0:5/5\r\nPart:┇0:9/9\r\nPart:┇0:12/12\r\nPart:┇0:150/15\r\n\r\n"), "", kReread,
         gbk("Part:┇0:5/5\r\nPart:┇0:9/9\r\nPart:┇0:12/12\r\n")},
        {"outside_adds_notes_insert", gbk(kFiveAndNine), Command::Insert,
         gbk("Part:┇0:5/5\r\nPart:┇0:9/9\r\nPart:┇0:150/15\r\n\r\n"),
         gbk("Part:┇0:5/5\r\n第二遍加速\r\nPart:┇0:9/9\r\n"),
         "段落文件已被其他程序修改，已重新读取；已备份原文件：lesson.txt.bak",
         gbk("Part:┇0:5/5\r\n第二遍加速\r\nPart:┇0:9/9\r\n")},
        // Cut off by the other program, or saved without a last line end: kept, as it may have
        // lost its end.
        {"outside_leaves_the_last_line_unended_insert", gbk(kFiveAndNine), Command::Insert,
         gbk("Part:┇0:5/5\r\nPart:┇0:9/9\r\nPart:┇0:150/15\r\n\r\n"),
         gbk("Part:┇0:5/5\r\nPart:┇0:9/9"),
         "段落文件已被其他程序修改，已重新读取；已备份原文件：lesson.txt.bak",
         gbk("Part:┇0:5/5\r\nPart:┇0:9/9")},
        {"outside_removes_the_edited_record", gbk(kFiveAndNine), Command::EditFirstRowTo8,
         gbk("Part:┇0:9/9\r\n"), "", kReread, gbk("Part:┇0:9/9\r\n"), kGone},
        {"outside_removes_the_deleted_record", gbk(kFiveAndNine), Command::DeleteFirstRow,
         gbk("Part:┇0:9/9\r\n"), "", kReread, gbk("Part:┇0:9/9\r\n"), kGone},
    };
}

class EditedAnnotationFile : public TutorialTest, public ::testing::WithParamInterface<EditCase> {
protected:
    void run(Command command)
    {
        Form1& w = *form;
        switch (command) {
        case Command::Insert:
            player.position = 15;
            dialogs.answers = {true};
            w.addpart_Click();
            break;
        case Command::EditFirstRowTo8:
            w.leftlist_Click(0);
            dialogs.inModal = [](QDialog& dialog) {
                auto& editor = static_cast<Form2&>(dialog);
                editor.Text1->setText("8");
                editor.Command2_Click();
            };
            w.editpart_Click();
            break;
        case Command::DeleteFirstRow:
            w.leftlist_Click(0);
            dialogs.answers = {true};
            w.delpart_Click();
            break;
        }
        QCoreApplication::processEvents();
    }
};

TEST_P(EditedAnnotationFile, KeepsEveryLineOnDiskOrInTheBackup)
{
    const EditCase& c = GetParam();
    if (c.earlierBackup) writeFile("MV/lesson.txt.bak", "older");
    startTutorial(c.file, false, 2, 30);
    if (!c.outside.isEmpty()) writeFile("MV/lesson.txt", c.outside);
    dialogs.shown.clear();
    run(c.command);

    EXPECT_EQ(readFile("MV/lesson.txt"), c.after);
    EXPECT_EQ(QFileInfo::exists(home.path() + "/MV/lesson.txt.bak"), !c.backup.isEmpty());
    EXPECT_EQ(readFile("MV/lesson.txt.bak"), c.backup);
    if (c.earlierBackup) {
        EXPECT_EQ(readFile("MV/lesson.txt.bak2"), c.file);
    }
    if (*c.said) {
        EXPECT_EQ(form->panelText("sbr1Msg2"), QString::fromUtf8(c.said));
    }
    const QString refusal = QString::fromUtf8(c.refused);
    EXPECT_EQ(std::count_if(dialogs.shown.begin(), dialogs.shown.end(),
                            [&](const QString& shown) {
                                return !refusal.isEmpty() && shown.contains(refusal);
                            }),
              refusal.isEmpty() ? 0 : 1)
        << dialogs.shown.join("\n").toStdString();
    // Only the first rewrite can drop a line the file held.
    const QByteArray afterFirst = readFile("MV/lesson.txt");
    if (c.command == Command::Insert && refusal.isEmpty()) {
        player.position = 20;
        dialogs.answers = {true};
        form->addpart_Click();
        EXPECT_NE(readFile("MV/lesson.txt"), afterFirst);
        EXPECT_FALSE(QFileInfo::exists(
            home.path() + (c.earlierBackup ? "/MV/lesson.txt.bak3" : "/MV/lesson.txt.bak2")));
    }
}

INSTANTIATE_TEST_SUITE_P(Matrix, EditedAnnotationFile, ::testing::ValuesIn(editCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// The question before the first point of a file without records says that the file is
// rewritten, and that it is backed up first when it holds anything.
TEST_F(TutorialTest, TheFirstPointWarnsThatTheFileIsRewritten)
{
    const struct {
        QByteArray file;
        const char* warning;
    } cases[] = {
        {gbk("跟着老师慢慢练\r\n"),
         "\n段落文件里还没有段落，插入会改写整个文件，原文件先备份为 .bak 文件。"},
        {"", "\n段落文件里还没有段落，插入会改写整个文件。"},
        {gbk(kFiveAndNine), ""},
    };
    for (const auto& c : cases) {
        form.reset();
        if (!player.video) player.video = player.newVideo();
        startTutorial(c.file, false, 2, 30);
        player.position = 15;
        dialogs.shown.clear();
        dialogs.answers = {false};
        form->addpart_Click();
        EXPECT_EQ(dialogs.shown,
                  QStringList{"系统提示 ...|系统提示：您确定要添加段落点？(15)"
                              + QString::fromUtf8(c.warning)});
    }
}

}  // namespace
