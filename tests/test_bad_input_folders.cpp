// Bad folders for the folder play list: the learner opens each and plays on. What the list
// shows and says, and that every file is left as it was. A folder of 5000 files and one that
// vanishes at the end of a file have tests of their own (test_media_sources,
// test_end_of_media).
#include "folder_list_fixture.h"

#include <cstdio>
#include <ostream>

namespace {

enum class Then { PlayThrough, Next, StartAgain };

struct FolderCase {
    const char* name;
    QList<QByteArray> files;  // file names as bytes, not necessarily valid UTF-8
    bool vanishes;            // the folder is removed once its list plays
    Then then;
    QStringList listed;  // the rows of the list, in folder order
    // The message panel at the end ("%1": the folder, "%2": the entries after the first, in list
    // order), "" when it is not checked.
    const char* message;
    bool playsFirst;             // the first entry of the list plays at the end; else nothing plays
    const char* noticeEnd = "";  // how the notice that the list was made ends, "" when unchecked
};

void PrintTo(const FolderCase& c, std::ostream* out)
{
    *out << c.name;
}

// GBK 舞蹈, as file names arrive from a Windows disk or archive.
const QByteArray kGbkName("\xCE\xE8\xB5\xB8.mp3");

std::vector<FolderCase> folderCases()
{
    return {
        // Names Qt cannot decode in the locale are left out of the list, without a word.
        {"names_not_valid_in_the_locale",
         {"a.mp3", "b\xFF.mp3", kGbkName, "c.mp3"},
         false,
         Then::PlayThrough,
         {"a.mp3", "c.mp3"},
         "",
         true},
        {"only_names_not_valid_in_the_locale",
         {"b\xFF.mp3", kGbkName},
         false,
         Then::PlayThrough,
         {},
         "",
         false},
        // ":" and "=" are ordinary in Linux names; "|" and line ends cannot be stored in the
        // list, and the learner is told how many were left out.
        {"names_with_colons_survive_the_next_start",
         {"d:1.mp3", "a=b.wmv", "x|y.mp3", "line\nend.mp3", "cr\r.mp3", "c.mp3", "notes:1.txt"},
         false,
         Then::StartAgain,
         {"a=b.wmv", "c.mp3", "d:1.mp3"},
         "",
         true,
         "系统提示：有 3 个文件的名字含有“|”或换行符，无法存入列表，已略过。"},
        {"only_names_the_list_cannot_hold",
         {"x|y.mp3", "line\nend.mp3"},
         false,
         Then::PlayThrough,
         {},
         "系统提示：有 2 个文件的名字含有“|”或换行符，无法存入列表，已略过。",
         false},
        {"vanishes_then_next",
         {"a.mp3", "b.mp3", "c.mp3"},
         true,
         Then::Next,
         {"a.mp3", "b.mp3", "c.mp3"},
         "系统提示：文件已不存在，已跳过：%2",
         true},
        {"vanishes_then_the_next_start",
         {"a.mp3", "b.mp3"},
         true,
         Then::StartAgain,
         {"a.mp3", "b.mp3"},
         "系统提示：列表里的文件都已不存在，请重新打开文件夹：%1",
         false},
    };
}

class BadFolder : public FolderListTest, public ::testing::WithParamInterface<FolderCase> {
protected:
    QByteArray folderBytes() const { return QFile::encodeName(folder()); }

    void makeFile(const QByteArray& name)
    {
        std::FILE* file = std::fopen((folderBytes() + name).constData(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs(("media " + name).constData(), file);
        std::fclose(file);
    }
    QByteArray contentOf(const QByteArray& name) const
    {
        QByteArray bytes(256, '\0');
        std::FILE* file = std::fopen((folderBytes() + name).constData(), "rb");
        if (!file) return {};
        bytes.resize(qsizetype(std::fread(bytes.data(), 1, bytes.size(), file)));
        std::fclose(file);
        return bytes;
    }
    QStringList rows() const
    {
        QStringList shown;
        for (ClickLabel* row : form->leftlist)
            if (!row->text().trimmed().isEmpty()) shown << row->text();
        return shown;
    }
};

TEST_P(BadFolder, ListsWhatItCanAndLeavesEveryFile)
{
    const FolderCase& c = GetParam();
    ASSERT_TRUE(QDir().mkpath(folder()));
    for (const QByteArray& name : c.files) makeFile(name);
    Form1& started = start();
    dialogs.chosenFolders = {home.path() + "/music"};
    started.openfold_Click();
    QStringList sorted = rows();
    sorted.sort();
    EXPECT_EQ(sorted, c.listed);
    EXPECT_EQ(started.isplaying, !c.listed.isEmpty());
    const QStringList listed = rows();

    if (c.vanishes) {
        ASSERT_TRUE(QDir(folder()).removeRecursively());
    }
    switch (c.then) {
    case Then::PlayThrough:
        for (const QString& entry : listed) {
            EXPECT_EQ(player.url(), folder() + entry);
            emit player.playStateChange(MediaPlayer::MediaEnded);
        }
        break;
    case Then::Next: started.nextsong_Click(); break;
    case Then::StartAgain:
        started.close();
        start();
        form->gsdgosdfadg_Click();
        EXPECT_EQ(rows(), listed);
        break;
    }

    Form1& w = *form;
    if (*c.message) {
        const QString message =
            QString(c.message).replace("%1", folder()).replace("%2", listed.mid(1).join("、"));
        EXPECT_EQ(w.panelText("sbr1Msg2"), message);
    }
    EXPECT_EQ(w.isplaying, c.playsFirst);
    if (c.playsFirst) {
        EXPECT_EQ(w.nowplayfile, folder() + listed.value(0));
    }
    EXPECT_TRUE(dialogs.shown.size() <= 1);  // only the notice that the list was made
    if (*c.noticeEnd) {
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_TRUE(dialogs.shown[0].endsWith(QString::fromUtf8(c.noticeEnd)))
            << dialogs.shown[0].toStdString();
    }
    w.close();
    for (const QByteArray& name : c.files) {
        if (!c.vanishes) {
            EXPECT_EQ(contentOf(name), "media " + name) << name.toHex().data();
        }
        std::remove((folderBytes() + name).constData());  // names Qt cannot remove either
    }
}

INSTANTIATE_TEST_SUITE_P(Matrix, BadFolder, ::testing::ValuesIn(folderCases()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
