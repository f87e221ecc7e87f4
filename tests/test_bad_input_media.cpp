// Bad media through the whole program: the real window on the real player (headless), each file
// named on the command line the way start-up receives it. Each one plays or is reported, the
// program then plays a good file as usual, and no file is changed. How the player itself takes
// these files is in test_mpv_player.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <dirent.h>
#include <memory>
#include <ostream>
#include <unistd.h>

#include "app/main_window.h"
#include "playback/mpv_player.h"
#include "qt_application.h"
#include "scripted_dialogs.h"
#include "wait_until.h"

namespace {

QByteArray clipBytes(const char* name)
{
    QFile file(QDir(qEnvironmentVariable("MOVREPET_TEST_CLIPS")).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct MediaCase {
    const char* name;
    const char* clip;         // the test clip whose bytes the file holds; "" for no file at all
    const char* fileName;     // the file's name in the media folder, as bytes
    const char* commandLine;  // how it is named on the command line ("%1": the folder), as the
                              // toolkit decodes it
    bool plays;
    const char* message;   // the message panel afterwards ("%1": the file's name)
    const char* why = "";  // the notice that says why it could not be opened; "" for none
};

void PrintTo(const MediaCase& c, std::ostream* out)
{
    *out << c.name;
}

const char* const kStarted = "开始播放:%1";
const char* const kCannotPlay = "系统提示：这个文件无法播放，可能已损坏或格式不支持：%1";
const char* const kNothingToPlay = "播放失败，请先从“文件”=》“视频列表”里选择曲目！";
const char* const kMissing = "文件不存在。";
const char* const kQuote =
    "文件名里有双引号（\"），而命令行上的双引号都会被去掉，所以找不到它。请给文件改个名字再打开。";
const char* const kNotUtf8 =
    "文件名不是有效的 UTF-8 编码，本程序找不到它。请给文件改个名字再打开。";

const MediaCase kMediaCases[] = {
    {"zero_byte_wmv", "empty.wmv", "lesson.wmv", "%1/lesson.wmv", false, kCannotPlay},
    {"text_renamed_wmv", "text.wmv", "lesson.wmv", "%1/lesson.wmv", false, kCannotPlay},
    {"truncated_clip", "truncated.wmv", "lesson.wmv", "%1/lesson.wmv", true, kStarted},
    {"missing_path", "", "lesson.wmv", "%1/lesson.wmv", false, kNothingToPlay, kMissing},
    {"spaces", "video.wmv", "第一课 慢 速.wmv", "%1/第一课 慢 速.wmv", true, kStarted},
    {"enclosed_in_quotes", "video.wmv", "a b.wmv", "\"%1/a b.wmv\"", true, kStarted},
    // The command line loses every double quote, so a name that holds one is not found.
    {"quote_in_the_name", "video.wmv", "say \"hi\".wmv", "%1/say \"hi\".wmv", false, kNothingToPlay,
     kQuote},
    {"name_not_valid_UTF8", "video.wmv", "b\xFF\xFE.wmv", "%1/b\xFF\xFE.wmv", false, kNothingToPlay,
     kNotUtf8},
    {"apostrophes", "video.wmv", "it's 'slow'.wmv", "%1/it's 'slow'.wmv", true, kStarted},
    {"newline_in_the_name", "video.wmv", "two\nlines.wmv", "%1/two\nlines.wmv", true, kStarted},
    {"leading_dash", "video.wmv", "-lead.wmv", "%1/-lead.wmv", true, kStarted},
    {"leading_dash_relative", "video.wmv", "--help.wmv", "--help.wmv", true, kStarted},
};

class BadMedia : public ::testing::TestWithParam<MediaCase> {
protected:
    QApplication& app = testApplication();
    QTemporaryDir home;
    std::unique_ptr<MpvPlayer> player;
    ScriptedDialogs dialogs;
    RecordingShell shell;
    std::unique_ptr<Form1> form;
    QString previousDir = QDir::currentPath();

    void SetUp() override
    {
        std::setlocale(LC_NUMERIC, "C");
        ASSERT_TRUE(home.isValid());
        ASSERT_FALSE(clipBytes("video.wmv").isEmpty()) << "MOVREPET_TEST_CLIPS not set up";
        ASSERT_TRUE(QDir(home.path()).mkpath("media"));
        ASSERT_TRUE(QDir::setCurrent(home.path() + "/media"));
        player = std::make_unique<MpvPlayer>(true);
        ASSERT_TRUE(player->isValid());
    }
    void TearDown() override
    {
        form.reset();
        player.reset();
        QDir::setCurrent(previousDir);
    }

    // By the name's bytes, which need not be UTF-8.
    QByteArray nativePath(const char* name) const
    {
        return QFile::encodeName(home.path() + "/media/") + name;
    }
    void put(const char* name, const QByteArray& bytes)
    {
        std::FILE* file = std::fopen(nativePath(name).constData(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file);
        std::fclose(file);
    }
    QByteArray contentOf(const char* name) const
    {
        std::FILE* file = std::fopen(nativePath(name).constData(), "rb");
        if (!file) return {};
        QByteArray bytes(1 << 24, '\0');
        bytes.resize(qsizetype(std::fread(bytes.data(), 1, size_t(bytes.size()), file)));
        std::fclose(file);
        return bytes;
    }
    bool playing() const { return player->currentPosition() > 0.2; }
    // Counted by their bytes: the toolkit leaves out names that are not UTF-8.
    int filesInMedia() const
    {
        int count = 0;
        DIR* dir = opendir(QFile::encodeName(home.path() + "/media").constData());
        while (const dirent* entry = dir ? readdir(dir) : nullptr)
            if (entry->d_type == DT_REG) ++count;
        if (dir) closedir(dir);
        return count;
    }
};

TEST_P(BadMedia, PlaysOrIsReportedAndChangesNothing)
{
    const MediaCase& c = GetParam();
    const QByteArray bytes = *c.clip ? clipBytes(c.clip) : QByteArray();
    if (*c.clip) put(c.fileName, bytes);
    put("good.wmv", clipBytes("video.wmv"));
    const QString good = home.path() + "/media/good.wmv";
    int failures = 0;
    QObject::connect(player.get(), &MediaPlayer::loadFailed, [&failures] { ++failures; });

    form = std::make_unique<Form1>(*player, dialogs, shell, home.path());
    const QString commandLine = QString(c.commandLine).replace("%1", home.path() + "/media");
    form->startUp(commandLine, 1920 * 15);
    EXPECT_EQ(
        dialogs.shown,
        *c.why ? QStringList{"系统提示 ...|系统提示：无法打开文件：" + commandLine + "\n" + c.why}
               : QStringList());
    const QString message = QString(c.message).replace("%1", c.fileName);
    if (c.plays) {
        EXPECT_TRUE(waitUntil([&] { return playing(); }));
        EXPECT_EQ(form->panelText("sbr1Msg2"), message);
    } else {
        waitUntil([&] { return failures > 0; }, 3000);
        settle();
        EXPECT_FALSE(playing());
        EXPECT_FALSE(form->isplaying);
        EXPECT_EQ(form->panelText("sbr1Msg2"), message);
    }
    EXPECT_EQ(failures, c.message == kCannotPlay ? 1 : 0);

    // The learner opens a good file next, and it plays.
    form->P3_Click();
    form->nowplayfile = good;
    form->playnum_Click();
    EXPECT_TRUE(waitUntil([&] { return player->url() == good && playing(); }));
    form->close();

    EXPECT_EQ(contentOf(c.fileName), bytes);
    EXPECT_EQ(access(nativePath(c.fileName).constData(), F_OK) == 0, *c.clip != '\0');
    EXPECT_EQ(filesInMedia(), *c.clip ? 2 : 1);
    std::remove(nativePath(c.fileName).constData());  // a name the toolkit cannot remove either
}

INSTANTIATE_TEST_SUITE_P(Matrix, BadMedia, ::testing::ValuesIn(kMediaCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
