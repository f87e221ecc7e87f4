// Bad media through the whole program: the real window on the real player (headless), each file
// named on the command line the way start-up receives it. Each one plays or is reported, the
// program then plays a good file as usual, and no file is changed. How the player itself takes
// these files is in test_mpv_player.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <ostream>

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

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct MediaCase {
    const char* name;
    const char* clip;         // the test clip whose bytes the file holds; "" for no file at all
    const char* fileName;     // the file's name in the media folder
    const char* commandLine;  // how it is named on the command line ("%1": the folder)
    bool plays;
    const char* message;      // the message panel afterwards ("%1": the file's name)
};

void PrintTo(const MediaCase& c, std::ostream* out)
{
    *out << c.name;
}

const char* const kStarted = "开始播放:%1";
const char* const kCannotPlay = "系统提示：这个文件无法播放，可能已损坏或格式不支持：%1";
const char* const kNothingToPlay = "播放失败，请先从“文件”=》“视频列表”里选择曲目！";

const MediaCase kMediaCases[] = {
    {"zero_byte_wmv", "empty.wmv", "lesson.wmv", "%1/lesson.wmv", false, kCannotPlay},
    {"text_renamed_wmv", "text.wmv", "lesson.wmv", "%1/lesson.wmv", false, kCannotPlay},
    {"truncated_clip", "truncated.wmv", "lesson.wmv", "%1/lesson.wmv", true, kStarted},
    {"missing_path", "", "lesson.wmv", "%1/lesson.wmv", false, kNothingToPlay},
    {"spaces", "video.wmv", "第一课 慢 速.wmv", "%1/第一课 慢 速.wmv", true, kStarted},
    {"enclosed_in_quotes", "video.wmv", "a b.wmv", "\"%1/a b.wmv\"", true, kStarted},
    // The command line loses every double quote, so a name that holds one is not found.
    {"quote_in_the_name", "video.wmv", "say \"hi\".wmv", "%1/say \"hi\".wmv", false, kNothingToPlay},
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

    QString put(const QString& name, const QByteArray& bytes)
    {
        const QString path = home.path() + "/media/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    bool playing() const { return player->currentPosition() > 0.2; }
};

TEST_P(BadMedia, PlaysOrIsReportedAndChangesNothing)
{
    const MediaCase& c = GetParam();
    const QByteArray bytes = *c.clip ? clipBytes(c.clip) : QByteArray();
    const QString path = *c.clip ? put(c.fileName, bytes) : home.path() + "/media/" + c.fileName;
    const QString good = put("good.wmv", clipBytes("video.wmv"));
    int failures = 0;
    QObject::connect(player.get(), &MediaPlayer::loadFailed, [&failures] { ++failures; });

    form = std::make_unique<Form1>(*player, dialogs, shell, home.path());
    form->startUp(QString(c.commandLine).replace("%1", home.path() + "/media"), 1920 * 15);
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

    EXPECT_EQ(contentOf(path), bytes);
    EXPECT_EQ(QFileInfo::exists(path), *c.clip != '\0');
    EXPECT_EQ(QDir(home.path() + "/media").entryList(QDir::Files).size(), *c.clip ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Matrix, BadMedia, ::testing::ValuesIn(kMediaCases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
