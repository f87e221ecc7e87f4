/*
 * Drives the form the way a user would, through its folder and file commands, with dialog answers
 * queued beforehand, and then checks the form's fields, the rows and what reached the player. The
 * media list is one string in which a bar stands before each name, so split entry 0 is empty and
 * the first file is entry 1. Opening a folder sets openfoldpath, with its closing slash, and
 * allfilelist; next, previous and list play join the two to form nowplayfile. The last test calls
 * the neighbour search directly, without a form.
 */
#include "folder_list_fixture.h"

#include <QSet>

#include "playback/folder_list.h"

namespace {

const char* const kListNotice =
    "系统提示 ...|系统提示：已生成列表，您随时可以从“文件”=》“播放媒体列表”里直接播放，"
    "再双击右侧列表的文件名可以播放指定的文件，单击选中(按Ctrl再单击可多选)，再从菜单“段落”"
    "=》“删除选中项目”里可以删除。列表自动保存，下次启动本复读机时可直接播放此列表。";

// Folder order is not fixed, so lists are compared as sets. The empty entry from the leading bar
// is dropped first; a name listed twice would go unnoticed, since a set folds it.
QSet<QString> entrySet(const QString& list)
{
    QStringList entries = list.split('|');
    entries.removeAll(QString());
    return QSet<QString>(entries.begin(), entries.end());
}

TEST_F(FolderListTest, OpenFolderListsTheMediaNamesAndPlaysTheFirst)
{
    // The .txt and .jpg files fail on their extension, while .hidden.mp3 has an accepted one and
    // is still left out because it is hidden. x.MP3 shows that case does not matter.
    for (const char* name :
         {"x.MP3", "x.txt", "x.jpg", "mp3", "x.a", "a.b.wmv", "-lead 舞 \"q\".wma", ".hidden.mp3"})
        writeFile(QString("music/") + name, "media");
    // A directory with a media extension, which must not be taken for a file.
    QDir().mkpath(folder() + "clips.avi");
    Form1& w = start();
    dialogs.chosenFolders = {home.path() + "/music"};
    w.openfold_Click();

    EXPECT_EQ(dialogs.folderTitles, QStringList({"播放文件夹"}));
    EXPECT_EQ(w.openfoldpath, folder());
    // "mp3" has no dot, so the whole name is the extension; "a" occurs in the accepted text.
    EXPECT_EQ(entrySet(w.allfilelist),
              QSet<QString>({"x.MP3", "mp3", "x.a", "a.b.wmv", "-lead 舞 \"q\".wma"}));
    // The first name is read back from the list because the folder may return its files in any
    // order.
    const QString first = w.allfilelist.section('|', 1, 1);
    EXPECT_EQ(w.nowplayfile, folder() + first);
    EXPECT_EQ(player.url(), folder() + first);
    EXPECT_EQ(w.windowTitle(), first);
    EXPECT_TRUE(w.isplaying);
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1));
    // Five names were accepted, so row 4 shows entry 5 and row 5 stays blank.
    EXPECT_EQ(w.leftlist[4]->text(), w.allfilelist.section('|', 5, 5));
    EXPECT_TRUE(w.leftlist[5]->text().isEmpty());
    for (QAction* item : {w.gsdgosdfadg, w.backsong, w.nextsong}) EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(dialogs.shown.last(), kListNotice);
}

TEST_F(FolderListTest, TodaysClipsAreListedBesideTheDesignedFormats)
{
    const QStringList media{"a.mp4", "B.MOV",  "c.webm", "d.mkv",  "e.m4v",
                            "f.ts",  "g.m2ts", "h.MTS",  "i.3gp",  "j.ogv",
                            "k.m4a", "l.aac",  "m.FLAC", "n.opus", "o.oga"};
    // The three companion files must be missing from the list, since the sets are compared
    // exactly.
    for (const QString& name : media + QStringList{"cover.jpg", "notes.txt", "clip.srt"})
        writeFile("music/" + name, "media");
    Form1& w = start();
    dialogs.chosenFolders = {home.path() + "/music"};
    w.openfold_Click();
    EXPECT_EQ(entrySet(w.allfilelist), QSet<QString>(media.begin(), media.end()));
    EXPECT_EQ(w.CanOpenExt.size(), 231);  // the designed text itself is left as it is
}

// Odd names of every kind among thousands of other files: only the media are listed, in the
// order the folder lists them, and the names the list cannot hold are counted.
TEST_F(FolderListTest, AFolderOf5000MixedFilesListsOnlyTheMediaInFolderOrder)
{
    const QStringList kinds{"%1 舞 step.mp4", "-%1.webm",  "%1.txt",       "%1.JPG",
                            "第%1课.MKV",     "%1 x.flac", "line\n%1.mp4", "%1.srt"};
    // The eight patterns take turns, which gives 5000 / 8 = 625 files of each. Four of them are
    // media with usable names, 2500 in all; the 625 with a line break are the ones the notice
    // counts. The files are empty, so listing goes by name alone.
    for (int i = 0; i < 5000; ++i) writeFile("music/" + kinds[i % kinds.size()].arg(i), "");
    Form1& w = start();
    dialogs.chosenFolders = {home.path() + "/music"};
    w.openfold_Click();

    QStringList expected;
    // The expected order comes from a second unsorted read, which relies on an unchanged folder
    // returning its names in the same order.
    for (const QString& name : QDir(folder()).entryList(QDir::Files, QDir::Unsorted)) {
        const QString extension = name.section('.', -1).toLower();
        if (QStringList({"mp4", "webm", "mkv", "flac"}).contains(extension) && !name.contains('\n'))
            expected << name;
    }
    ASSERT_EQ(expected.size(), 5000 / 8 * 4);
    EXPECT_EQ(w.allfilelist, "|" + expected.join('|'));
    EXPECT_EQ(w.leftlist[0]->text(), expected[0]);
    EXPECT_EQ(w.nowplayfile, folder() + expected[0]);
    EXPECT_TRUE(dialogs.shown.last().endsWith(
        "系统提示：有 625 个文件的名字含有“|”或换行符，无法存入列表，已略过。"));
}

TEST_F(FolderListTest, FolderWithoutMediaDropsTheListSilently)
{
    Form1& w = playList("|a.mp3");
    writeFile("papers/notes.txt", "text");

    // No value stands for a cancelled dialog: folder and list stay as they were.
    dialogs.chosenFolders = {std::nullopt};
    w.openfold_Click();
    EXPECT_EQ(w.openfoldpath, folder());
    EXPECT_EQ(w.allfilelist, "|a.mp3");

    dialogs.chosenFolders = {home.path() + "/papers"};
    w.openfold_Click();
    EXPECT_EQ(w.openfoldpath, home.path() + "/papers/");
    EXPECT_TRUE(w.allfilelist.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // The list is emptied, but the file already in the player is not unloaded.
    EXPECT_EQ(player.url(), folder() + "a.mp3");
}

TEST_F(FolderListTest, AFolderWhoseNameHoldsALineEndIsNotListed)
{
    Form1& w = playList("|a.mp3");
    const QString broken = home.path() + "/two\nlines";
    ASSERT_TRUE(QDir().mkpath(broken));
    // There is media inside, so the refusal can only come from the folder's name.
    writeFile("two\nlines/b.mp3", "media");
    dialogs.chosenFolders = {broken};
    w.openfold_Click();
    // The settings file keeps the folder on one line, so this one could not come back.
    EXPECT_EQ(w.openfoldpath, folder());
    EXPECT_EQ(w.allfilelist, "|a.mp3");
    EXPECT_EQ(w.panelText("sbr1Msg2"), "系统提示：文件夹的名字含有换行符，无法存为列表：" + broken);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(FolderListTest, NextAndPreviousWalkTheListWithoutWrapping)
{
    Form1& w = playList("|a.mp3|b.mp3|c.mp3");
    const struct {
        void (Form1::*command)();
        const char* playing;
    } steps[] = {
        {&Form1::nextsong_Click, "b.mp3"}, {&Form1::nextsong_Click, "c.mp3"},
        {&Form1::nextsong_Click, "c.mp3"}, {&Form1::backsong_Click, "b.mp3"},
        {&Form1::backsong_Click, "a.mp3"}, {&Form1::backsong_Click, "a.mp3"},
    };
    for (const auto& step : steps) {
        const QString before = w.nowplayfile;
        // Cleared before each step, so that an empty record proves a step at the end sent the
        // player nothing.
        player.commands.clear();
        (w.*step.command)();
        SCOPED_TRACE(step.playing);
        EXPECT_EQ(w.nowplayfile, folder() + step.playing);
        if (w.nowplayfile == before) {
            EXPECT_TRUE(player.commands.isEmpty());
            continue;
        }
        EXPECT_EQ(player.url(), w.nowplayfile);
        EXPECT_TRUE(player.playing);
        EXPECT_EQ(w.windowTitle(), step.playing);
        EXPECT_EQ(w.sl2, "---");
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(lit(row), w.leftlist[row]->text() == step.playing) << row;
    }
}

TEST_F(FolderListTest, RowsLightByTheirCaptionOccurringInThePlayingPath)
{
    Form1& w = playList("|a.mp3|aa.mp3");
    // "a.mp3" occurs in the path of aa.mp3, so both rows light. The other way round "aa.mp3" does
    // not occur in the path of a.mp3, and row 1 goes dark.
    w.nextsong_Click();
    EXPECT_TRUE(lit(0));
    EXPECT_TRUE(lit(1));
    w.backsong_Click();
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1));
}

TEST_F(FolderListTest, EmptyEntriesAndVanishedFilesArePassedOver)
{
    // Splits into entries 0 to 5: empty, a, empty, b, c, empty. Next from a passes 2 in silence,
    // names the missing b in the panel and lands on c at 4.
    Form1& w = playList("|a.mp3||b.mp3|c.mp3|");
    QFile::remove(folder() + "b.mp3");
    w.nextsong_Click();
    EXPECT_EQ(w.nowplayfile, folder() + "c.mp3");
    EXPECT_EQ(w.panelText("sbr1Msg2"), "系统提示：文件已不存在，已跳过：b.mp3");
    w.nextsong_Click();
    EXPECT_EQ(w.nowplayfile, folder() + "c.mp3");
    w.backsong_Click();
    EXPECT_EQ(w.nowplayfile, folder() + "a.mp3");

    // A list whose first file has gone starts at the next one.
    QFile::remove(folder() + "a.mp3");
    w.gsdgosdfadg_Click();
    EXPECT_EQ(w.nowplayfile, folder() + "c.mp3");
    // Rows leave out the empty entry but keep vanished files, so c sits in the third row.
    EXPECT_TRUE(lit(2));
    EXPECT_FALSE(lit(0));
    EXPECT_EQ(w.panelText("sbr1Msg2"), "系统提示：文件已不存在，已跳过：a.mp3、b.mp3");
}

TEST_F(FolderListTest, LargeFolderFillsOnePageAndNextReachesLaterEntries)
{
    for (int i = 0; i < 5000; ++i) writeFile(QString("music/%1.mp3").arg(i), "");
    Form1& w = start();
    dialogs.chosenFolders = {home.path() + "/music"};
    w.openfold_Click();

    const QStringList entries = w.allfilelist.split('|');
    // 5000 names plus the empty entry before the leading bar. Row 26 therefore shows entry 27.
    ASSERT_EQ(entries.size(), 5001);
    EXPECT_EQ(w.leftlist[26]->text(), entries[27]);
    EXPECT_TRUE(w.Label2->isEnabled());
    EXPECT_EQ(w.Label2->toolTip(), "2");

    // Next finds its place by nowplayfile, so setting the field saves stepping through the earlier
    // files.
    w.nowplayfile = folder() + entries[27];
    w.nextsong_Click();
    EXPECT_EQ(player.url(), folder() + entries[28]);
}

TEST_F(FolderListTest, PlayMediaListTakesOverFromAPlayingTutorial)
{
    writeFile("music/a.mp3", "media");
    // Must be written before the form starts, so that replay mode is on and the switch to the list
    // has something to turn off.
    writeFile("system.txt", "replaymode:True\r\n");
    Form1& w =
        start(makeTutorial("lesson", gbkRecord("Part:", "0:5/5") + gbkRecord("Part:", "0:9/9")));
    ASSERT_TRUE(w.ismv);
    // Set by hand in place of a folder dialog; list play works from these two fields.
    w.openfoldpath = folder();
    w.allfilelist = "|a.mp3";
    w.gsdgosdfadg_Click();

    EXPECT_FALSE(w.ismv);
    EXPECT_FALSE(w.replaymode);
    EXPECT_EQ(w.windowTitle(), "a.mp3");
    EXPECT_EQ(w.panelText("sbr1Msg2"), "开始播放:a.mp3");
    EXPECT_EQ(player.url(), folder() + "a.mp3");
    EXPECT_TRUE(w.Timer6->isActive());
    EXPECT_FALSE(w.Timer3->isActive());
    EXPECT_EQ(w.leftlist[0]->text(), "a.mp3");
    // The tutorial has two records and the list one file, so a caption left over in the second row
    // would be caught here.
    EXPECT_TRUE(w.leftlist[1]->text().isEmpty());
}

TEST_F(Form1Test, OpenMediaPlaysTheChosenFileAndCancelLeavesItPaused)
{
    const QString first = writeFile("a.wmv", "x");
    const QString odd = writeFile("舞 曲/-“第一课” 'x'.mp3", "x");
    Form1& w = start(first);
    const QString notice =
        "系统提示 ...|系统提示：打开的媒体文件无论什么格式都能慢放。如果不在软件"
        "教程文件夹不能添加段落，可以从“文件”=》“把当前视频做成教程”把视频做成教程。"
        "您可以把主流媒体格式文件的打开方式指定为本复读机，双击文件即可用本复读机打开。";
    const QString slowOnly = "系统提示：各种格式的媒体文件都能慢放 ...";

    // One answer is queued, so the second trigger finds none and counts as cancelled.
    dialogs.chosenFiles = {odd};
    w.openfile1->trigger();
    EXPECT_EQ(dialogs.shown, QStringList({notice}));
    ASSERT_EQ(dialogs.fileFilters.size(), 1);
    const QStringList entries = dialogs.fileFilters[0].split(";;");
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0], "AllFile (wmv/asf/avi/mpg/rmvb/mp3/wma/..) (*)");
    EXPECT_TRUE(entries[1].startsWith(
        "Media (mp4/m4v/mov/webm/ts/m2ts/mts/3gp/ogv/m4a/aac/flac/opus/oga/..) ("))
        << entries[1].toStdString();
    EXPECT_EQ(entries.mid(2), QStringList({"Video (*.AVI) (*.AVI)", "Music (*.Mp3) (*.mp3)"}));
    EXPECT_EQ(player.url(), odd);
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(w.nowPlayfile2, first);
    EXPECT_EQ(w.panelText("sbr1Msg2"), slowOnly);

    w.openfile1->trigger();
    EXPECT_EQ(player.url(), odd);
    // Cancelling leaves the player paused on the same file, while isplaying stays true.
    EXPECT_FALSE(player.playing);
    EXPECT_TRUE(w.isplaying);
    EXPECT_FALSE(w.P2->isHidden());
    EXPECT_EQ(w.panelText("sbr1Msg2"), slowOnly);
}

TEST(FolderList, NeighboursSkipEmptyAndMissingEntriesAndNeverReachEntryZero)
{
    const QStringList entries = QString("|a||b|c|").split('|');
    // This check would accept an empty name, so passing over empty entries has to be the search's
    // own work.
    const auto exists = [](const QString& e) { return e != "b"; };
    // From 1 forwards, 2 is empty, 3 is the missing b and 4 is c: index 4, skipped b. From 1
    // backwards only entry 0 is left, which gives -1. Starting at 0 going forwards finds the first
    // file.
    const struct {
        int from, step, index;
        QStringList skipped;
    } cases[] = {
        {1, 1, 4, {"b"}}, {4, 1, -1, {}}, {4, -1, 1, {"b"}}, {1, -1, -1, {}}, {0, 1, 1, {}},
    };
    for (const auto& c : cases) {
        const ListStep step = neighbourEntry(entries, c.from, c.step, exists);
        EXPECT_EQ(step.index, c.index) << c.from << " " << c.step;
        EXPECT_EQ(step.skipped, c.skipped) << c.from << " " << c.step;
    }
}

}  // namespace
