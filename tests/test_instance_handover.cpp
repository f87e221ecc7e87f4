/*
 * Follows a file from a second start of the program to the one already running. The sender,
 * handOver, and the receiver, HandOverServer, meet at a socket name worked out from the program
 * folder; the server reports what arrives through its handedOver signal, and the window's
 * openHandedOver plays it. Delivery needs a running event loop, so the tests wait for it with
 * waitUntil, and let things settle before they claim that nothing more came.
 */
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/instance_handover.h"
#include "form1_fixture.h"
#include "wait_until.h"

namespace {

TEST(HandOver, TheServerIsNamedAfterTheProgramFolderInsideTheRuntimeFolder)
{
    const QString runtime = "/run/user/1000";
    const QString a = handOverServerName("/home/u/movrepet", runtime);
    EXPECT_EQ(a, handOverServerName("/home/u/movrepet/", runtime));
    EXPECT_NE(a, handOverServerName("/home/u/movrepet2", runtime));
    EXPECT_TRUE(a.startsWith(runtime + "/movrepet-")) << a.toStdString();
    // A socket path is short; a deep folder with a Chinese name still gives one.
    const QString deep = handOverServerName("/home/u/" + QString(300, u'舞'), runtime);
    // The length must not grow with the folder's: 300 more characters give a name exactly as long
    // as the short folder's.
    EXPECT_EQ(deep.size(), a.size());
    // With no runtime folder the result is a bare name without a path, which Qt places in the
    // temporary folder on Unix.
    EXPECT_FALSE(handOverServerName("/p", QString()).contains('/'));
}

TEST(HandOver, ASecondStartHandsOverAnAbsolutePath)
{
    // A pair of quotes round the text is dropped, and empty text stays empty instead of becoming
    // the folder. A leading dash is part of a file name, not an option. "../x/y.webm" from /home/u
    // climbs to /home and gives /home/x/y.webm.
    const struct {
        const char* text;
        const char* path;
    } cases[] = {
        {"", ""},
        {"\"\"", ""},
        {"/v/舞 曲.mp4", "/v/舞 曲.mp4"},
        {"\"/v/a b.mp4\"", "/v/a b.mp4"},
        {"other.mp4", "/home/u/other.mp4"},
        {"-lead.mp4", "/home/u/-lead.mp4"},
        {"../x/y.webm", "/home/x/y.webm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(handedOverPath(QString::fromUtf8(c.text), "/home/u"), QString::fromUtf8(c.path))
            << c.text;
}

class HandOverServerTest : public ::testing::Test {
protected:
    QApplication& app = testApplication();
    QTemporaryDir runtime;
    // Built from runtime, so it must be declared after it. Each test gets a folder, and so a
    // socket, of its own.
    QString name = runtime.path() + "/movrepet-test";
    QStringList delivered;

    void watch(HandOverServer& server)
    {
        // The connection ends with the server, a local of the test, so the lambda can't outlive
        // the list it fills.
        QObject::connect(&server, &HandOverServer::handedOver,
                         [this](const QString& path) { delivered << path; });
    }
};

TEST_F(HandOverServerTest, EachStartIsDeliveredAndOfSeveralAtOnceTheLastFileWins)
{
    // A socket left by a crash is in the way of nobody.
    QFile stale(name);
    // An ordinary file at the socket's path stands in for the leftover; a server told that it
    // holds the lock must clear it and listen.
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    HandOverServer server(name, true);
    ASSERT_TRUE(server.isListening());
    watch(server);

    ASSERT_TRUE(handOver(name, "/v/a.mp4"));
    EXPECT_TRUE(waitUntil([&] { return delivered.size() == 1; }, 5000));
    EXPECT_EQ(delivered, QStringList{"/v/a.mp4"});

    // Two at once, then one without a file: the last file is the last one played, and a start
    // without a file never drops it.
    for (const char* text : {"/v/b.mp4", "/v/c 舞.mp4", ""})
        ASSERT_TRUE(handOver(name, QString::fromUtf8(text)));
    // One delivery is already in the list, so this waits for the first new one; settling then lets
    // the rest come in. Starts close together may be merged, so the total is anything up to 4, and
    // empty paths are removed before the last file is looked at.
    EXPECT_TRUE(waitUntil([&] { return delivered.size() >= 2; }, 5000));
    settle(300);
    QStringList files = delivered;
    files.removeAll(QString());
    EXPECT_EQ(files.last(), QString::fromUtf8("/v/c 舞.mp4"));
    EXPECT_LE(delivered.size(), 4);

    ASSERT_TRUE(handOver(name, ""));
    EXPECT_TRUE(waitUntil([&] { return delivered.last().isEmpty(); }, 5000));
}

TEST_F(HandOverServerTest, NothingIsDeliveredUnderAModalWindowAndTheLastFileComesAfter)
{
    HandOverServer server(name, true);
    watch(server);
    QDialog modal;
    // Runs once modal.exec() has started its event loop, so both files arrive while the modal
    // window is open.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(handOver(name, "/v/a.mp4"));
        ASSERT_TRUE(handOver(name, "/v/b.mp4"));
        settle(600);
        EXPECT_TRUE(delivered.isEmpty());
        modal.reject();
    });
    modal.exec();
    EXPECT_TRUE(waitUntil([&] { return !delivered.isEmpty(); }, 5000));
    // Only the newer file was kept: a.mp4 is dropped, not queued before b.mp4.
    EXPECT_EQ(delivered, QStringList{"/v/b.mp4"});
}

// A program that runs without the instance lock cannot know it is alone: it leaves the name to
// the one that listens.
TEST_F(HandOverServerTest, WithoutTheLockTheNameOfAListeningProgramIsLeftToIt)
{
    // Here the flag alone differs: the first server may claim the name, the second may not take it
    // over, and the file still reaches the first.
    HandOverServer first(name, true);
    watch(first);
    HandOverServer unlocked(name, false);
    EXPECT_FALSE(unlocked.isListening());
    ASSERT_TRUE(handOver(name, "/v/a.mp4"));
    EXPECT_TRUE(waitUntil([&] { return !delivered.isEmpty(); }, 5000));
    EXPECT_EQ(delivered, QStringList{"/v/a.mp4"});
}

TEST_F(HandOverServerTest, OversizedOrUnfinishedMessagesAreRefusedAndNoServerMeansNoHandOver)
{
    EXPECT_FALSE(handOver(name, "/v/a.mp4", 200));
    HandOverServer server(name, true);
    watch(server);
    // Written through a raw socket, since handOver would send a well-formed message. The first is
    // properly ended by a zero byte but is 100 KiB long; the second breaks off without that byte.
    for (const QByteArray& bytes : {QByteArray(100 * 1024, 'x') + '\0', QByteArray("/v/cut off"),
                                    QByteArray("/v/a\0/v/b\0")}) {
        QLocalSocket socket;
        socket.connectToServer(name);
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(bytes);
        socket.waitForBytesWritten(2000);
        socket.disconnectFromServer();
    }
    // A good message sent last shows that the refusals didn't stop the server, and the exact list
    // shows that nothing of the earlier ones got through.
    ASSERT_TRUE(handOver(name, "/v/after.mp4"));
    EXPECT_TRUE(waitUntil([&] { return !delivered.isEmpty(); }, 5000));
    settle(300);
    EXPECT_EQ(delivered, QStringList{"/v/after.mp4"});
}

// The running window plays a handed-over file as open media does; a name it cannot open, or a
// file that is no media, is named, and what plays goes on.
TEST_F(Form1Test, AHandedOverFilePlaysAndOneThatCannotBeOpenedIsNamed)
{
    const QString first = writeFile("music/a.mp3", "x");
    const QString other = writeFile("Videos/other.mp4", "x");
    const QString notes = writeFile("Videos/notes.txt", "warm up first\n");
    // A folder with a media file's ending, so the name alone can't tell that it isn't playable.
    QDir().mkpath(home.path() + "/Videos/clips.mp4");
    Form1& w = start(first);

    const std::pair<QString, QString> bad[] = {
        {home.path() + "/Videos/gone.mp4",
         "系统提示：无法打开文件：" + home.path() + "/Videos/gone.mp4 文件不存在。"},
        {home.path() + "/Videos/clips.mp4",
         "系统提示：无法打开文件：" + home.path()
             + "/Videos/clips.mp4 这是一个文件夹，不是媒体文件。"},
        {notes, "系统提示：这不是媒体文件，没有打开，正在播放的继续播放：" + notes},
    };
    for (const auto& [path, message] : bad) {
        w.openHandedOver(path);
        EXPECT_EQ(w.panelText("sbr1Msg2"), message);
        EXPECT_EQ(player.url(), first);
        EXPECT_TRUE(player.playing);
        EXPECT_TRUE(w.isplaying);
        EXPECT_EQ(w.windowTitle(), "a.mp3");
    }
    // An empty path is a second start without a file: the player must get no command at all, not
    // even one to play the same file again.
    const QStringList before = player.commands;
    w.openHandedOver(QString());
    EXPECT_EQ(player.commands, before);
    EXPECT_EQ(w.nowplayfile, first);

    w.openHandedOver(other);
    EXPECT_EQ(player.url(), other);
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(w.windowTitle(), "other.mp4");
    // The file that was playing is remembered as the previous one.
    EXPECT_EQ(w.nowPlayfile2, first);
}

}  // namespace
