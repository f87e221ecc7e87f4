/*
 * Drives the main form through its menu actions, stop command and clicks, and checks which web
 * pages and folders leave the program. Pages meant for the browser land in shell.opened and
 * folders in shell.folders, while pages loaded as the stopped screen show up among the player's
 * recorded commands as "url:" entries. Loaded pages and click-through pages share one counter,
 * sent as gc, so the expected numbers depend on every start, stop and click before them. Most
 * tests use the fixture's fake player; the last one runs a real mpv core against a site that
 * cannot be reached.
 */
#include "form1_fixture.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <QUrlQuery>
#include <mpv/client.h>

#include "app/click_label.h"
#include "playback/mpv_player.h"
#include "real_input.h"
#include "web_tools/shell_targets.h"

namespace {

const QString base = QStringLiteral("http://" MOVREPET_SITE_HOST);

// Pages of the site the player was pointed at, in order.
QStringList loadedPages(const FakePlayer& player)
{
    QStringList pages;
    for (const QString& command : player.commands)
        if (command.startsWith("url:") && command.contains(".asp")) pages << command.mid(4);
    return pages;
}

TEST_F(Form1Test, MenuPagesReachTheBrowserEncodedWithTheirMessages)
{
    struct Case {
        // A pointer to member, so that the table can name actions without a form and is applied to
        // the one start() returns.
        QAction* Form1::*item;
        QString received;  // exactly what the browser is handed
        QString message;   // empty: the panel keeps what it showed
    };
    // The addresses are compared as text, so percent-encoding, parameter order and the bare "#"
    // must match exactly. Two of the actions share one page and one message.
    const Case cases[] = {
        {&Form1::checknew, base + "/showpluspic.asp?id=46&softver=1.71",
         "如果网上有更新的版本，打开的网页会跳出升级提示，无提示不用升级。"},
        {&Form1::dghdffsadsf, base + "/diy/ShowForum.asp?forumid=32&softver=1.71",
         "提示：不定期会出新的视频教程，安装方法请参考说明。"},
        {&Form1::dghdffsadsf2, base + "/diy/ShowForum.asp?forumid=32&softver=1.71",
         "提示：不定期会出新的视频教程，安装方法请参考说明。"},
        {&Form1::hfdgasdf,
         base
             + "/first02.asp?content="
               "%E7%A8%8B%E5%BA%8F%E5%90%8D%E7%A7%B0%E4%B8%BA%EF%BC%9AKestrumMovrepetv1.71"
               "%E2%80%A6%E2%80%A6%E2%80%A6%E2%80%A6%E2%80%A6%E2%80%A6"
               "%E6%88%91%E7%9A%84%E6%84%8F%E8%A7%81%E6%88%96%E5%BB%BA%E8%AE%AE"
               "(%E8%A6%81%E5%9B%9E%E5%A4%8D%E7%95%99%E9%82%AE%E7%AE%B1)%EF%BC%9A&m=#3",
         ""},
        {&Form1::readmetxt, base + "/dss/Readme.asp", ""},
    };
    Form1& w = start();
    for (const Case& c : cases) {
        SCOPED_TRACE((w.*c.item)->objectName().toStdString());
        // Emptied on each round so that the comparison below proves this action opened exactly one
        // page.
        shell.opened.clear();
        // A marker text: if it is still in the panel afterwards, the action wrote no message of
        // its own.
        w.setMessageText("before");
        (w.*c.item)->trigger();
        EXPECT_EQ(shell.opened, QStringList{c.received});
        EXPECT_EQ(w.panelText("sbr1Msg2"), c.message.isEmpty() ? "before" : c.message);
    }
    EXPECT_TRUE(shell.folders.isEmpty());
}

TEST_F(Form1Test, FeedbackSendsTheVersionInItsQueryAndKeeps3AsTheFragment)
{
    Form1& w = start();
    w.hfdgasdf->trigger();
    ASSERT_EQ(shell.opened.size(), 1);
    // Strict parsing makes a wrongly encoded address invalid instead of repairing it, so the
    // checks on its parts would then fail.
    const QUrl page(shell.opened[0], QUrl::StrictMode);
    EXPECT_EQ(page.path(), "/first02.asp");
    // The unescaped "#" ends the query, which leaves m with an empty value and puts 3 in the
    // fragment.
    EXPECT_EQ(page.query(QUrl::FullyDecoded),
              "content=程序名称为：KestrumMovrepetv1.71………………我的意见或建议(要回复留邮箱)：&m=");
    EXPECT_EQ(page.fragment(), "3");
}

TEST_F(Form1Test, ReadmeLeavesTheWindowNormalAndTheTutorialFolderOpensInTheFileManager)
{
    Form1& w = start();
    // Moves the check mark to win111 first; otherwise finding win222 checked after the readme
    // would prove nothing.
    w.win111->trigger();
    w.readmetxt->trigger();
    EXPECT_TRUE(w.win222->isChecked());
    EXPECT_FALSE(w.win111->isChecked());

    w.sdsafsdf->trigger();
    EXPECT_EQ(shell.folders, QStringList{programDir() + "/MV/"});
}

TEST_F(Form1Test, OnlyWebPagesAndExistingFoldersAreHandedToTheDesktop)
{
    // Accepted are http and https addresses with a host, including one with a raw non-ASCII query.
    // Other schemes, an empty host and a bare path are refused.
    const std::pair<const char*, bool> pages[] = {
        {"http://www.kestrum.example/dss/Readme.asp", true},
        {"https://www.kestrum.example/a?b=中", true},
        {"file:///etc/passwd", false},
        {"file:///bin/sh", false},
        {"javascript:alert(1)", false},
        {"ftp://www.kestrum.example/x", false},
        {"http:///no-host", false},
        {"/bin/sh", false},
    };
    for (const auto& [text, openable] : pages)
        EXPECT_EQ(isOpenableWebPage(QUrl(QString::fromUtf8(text))), openable) << text;

    const QString file = writeFile("MV/a.wmv", "x");
    // A folder passes with or without its trailing slash. A file, a folder that does not exist and
    // an empty path are refused, and so is the relative "MV", although that folder exists under
    // programDir().
    const std::pair<QString, bool> folders[] = {
        {programDir() + "/MV/", true},    {programDir(), true}, {file, false},
        {programDir() + "/gone/", false}, {"MV", false},        {"", false},
    };
    for (const auto& [path, openable] : folders)
        EXPECT_EQ(isOpenableFolder(path), openable) << path.toStdString();
}

TEST_F(RealSiteTest, ClickThroughAfterStartUpSendsTheNextCounter)
{
    // Start-up without a file drops the stored parameter string.
    writeFile("system.txt", "guangaoWord:&x=1\r\n");
    Form1& w = start();
    // The stored "&x=1" is absent here, and the start-up page has already used counter 0.
    EXPECT_EQ(loadedPages(player), QStringList{base + "/dss/DLcome.asp?gc=0&ver=1.71&a=123"});

    const QStringList before = player.commands;
    // The same click-through is reached by a click on the player and by one on the logo.
    emit player.clicked();
    emit w.Pic1->clicked();
    const QString click = base + "/dss/DLcome.asp?gc=1&ver=1.71&dowhat=click";
    // Both clicks send gc=1: a click sends the number after the last counted page but does not
    // advance the counter, or the second would send 2.
    EXPECT_EQ(shell.opened, QStringList(2, click));
    EXPECT_EQ(player.commands, before);  // neither click played or paused anything
}

TEST_F(RealSiteTest, EachStopSendsTheCounterAndTheClickSendsOneMore)
{
    Form1& w = start();
    for (int i = 0; i < 3; ++i) w.stopnum->trigger();
    // Start-up takes 0 and the three stops take 1, 2 and 3, so the click that follows sends 4.
    EXPECT_EQ(loadedPages(player),
              QStringList({base + "/dss/DLcome.asp?gc=0&ver=1.71&a=123",
                           base + "/dss/DLcome.asp?gc=1&ver=1.71&a=123",
                           base + "/dss/DLcome.asp?gc=2&ver=1.71&a=123",
                           base + "/dss/DLcome.asp?gc=3&ver=1.71&a=123"}));
    emit player.clicked();
    EXPECT_EQ(shell.opened, QStringList{base + "/dss/DLcome.asp?gc=4&ver=1.71&dowhat=click"});
}

TEST_F(RealSiteTest, WithAFileTheFirstStopSendsZeroAndTheParameterStringAsItStands)
{
    writeFile("system.txt", "guangaoWord:&x=1\r\n");
    const QString song = writeFile("music/song.mp3", "audio");
    Form1& w = start(song);
    w.stopnum->trigger();
    w.stopnum->trigger();
    // Starting with a file loads no page, so the first stop still finds the counter at 0. The
    // stored string brings its own "&" and is appended unchanged.
    EXPECT_EQ(loadedPages(player),
              QStringList({base + "/dss/DLcome.asp?gc=0&ver=1.71&a=123&x=1",
                           base + "/dss/DLcome.asp?gc=1&ver=1.71&a=123&x=1"}));
    // The second stop happens with the page loaded, yet the remembered file is still the song, not
    // the page's address.
    EXPECT_EQ(w.nowPlayfile2, song);

    emit w.Pic1->clicked();
    ASSERT_EQ(shell.opened.size(), 1);
    // The stored string also ends the click-through address, after dowhat=click. The two stops
    // used 0 and 1, hence gc=2.
    EXPECT_EQ(shell.opened[0], base + "/dss/DLcome.asp?gc=2&ver=1.71&dowhat=click&x=1");
    EXPECT_EQ(QUrlQuery(QUrl(shell.opened[0])).queryItemValue("x"), "1");
}

// The default build names no real site: the logo is the stopped screen, no page is ever handed
// to the player, and a click on the logo still opens the click-through page.
TEST_F(Form1Test, WithoutARealSiteTheLogoIsTheStoppedScreenAndNothingIsFetched)
{
    // Set before start(), because start-up already chooses the stopped screen.
    siteStoppedScreen = false;
    const QString song = writeFile("music/song.mp3", "audio");
    Form1& w = start();
    const auto clickLogo = [&] { QTest::mouseClick(w.Pic1, Qt::LeftButton); };
    EXPECT_FALSE(w.Pic1->isHidden());
    clickLogo();
    // The counter moves even though no page is loaded: start-up counts as 0, so this click sends
    // 1.
    EXPECT_EQ(shell.opened, QStringList{base + "/dss/DLcome.asp?gc=1&ver=1.71&dowhat=click"});

    w.nowplayfile = song;
    w.playnum_Click();
    w.stopnum->trigger();
    w.stopnum->trigger();
    EXPECT_EQ(w.nowPlayfile2, song);  // the logo standing in for the page is never remembered
    EXPECT_FALSE(w.Pic1->isHidden());
    clickLogo();
    // Two stops have raised the counter from 0 to 2, so the click sends 3. value(1) yields an
    // empty string if no second page was opened, which fails the comparison without reading past
    // the end.
    EXPECT_EQ(shell.opened.value(1), base + "/dss/DLcome.asp?gc=3&ver=1.71&dowhat=click");

    // A file that ended leaves no stopped screen: a click on the logo plays it again.
    w.playnum_Click();
    emit player.playStateChange(MediaPlayer::MediaEnded);
    clickLogo();
    // Still two pages: the click after the end of the file went to playback, not to the browser.
    EXPECT_EQ(shell.opened.size(), 2);
    EXPECT_EQ(player.url(), song);
    EXPECT_TRUE(player.playing);
    for (const QString& command : player.commands)
        EXPECT_FALSE(command.contains("http")) << command.toStdString();
}

TEST_F(Form1Test, AClickOverPlayingMediaPausesAndTheNextOnePlays)
{
    Form1& w = start(writeFile("music/song.mp3", "audio"));
    ASSERT_TRUE(player.playing);
    emit player.clicked();
    EXPECT_FALSE(player.playing);
    EXPECT_FALSE(w.P2->isHidden());
    EXPECT_EQ(w.panelText("sbr1Msg2"), "播放暂停");

    // The resuming click arrives through the logo rather than the player, and must continue
    // playback instead of opening the site.
    emit w.Pic1->clicked();
    EXPECT_TRUE(player.playing);
    EXPECT_TRUE(w.P2->isHidden());
    EXPECT_EQ(w.panelText("sbr1Msg2"), "播放继续");
    EXPECT_TRUE(shell.opened.isEmpty());
}

// A name that merely holds ".asp" is media like any other, with or without the site's page as
// the stopped screen: it plays, a click over it pauses, the keys seek, Stop remembers it, and
// only the stopped screen after it opens the site.
TEST_F(Form1Test, MediaWhoseNameHoldsAspPlaysAsMedia)
{
    // One name holds ".asp" inside the file name, the other in its folder, so a plain search of
    // the whole path would take either for a page.
    const QString songs[] = {writeFile("clips/salsa.aspire.wmv", "video"),
                             writeFile("class.asp/lesson.mp4", "video")};
    for (const bool sitePage : {false, true}) {
        for (const QString& song : songs) {
            SCOPED_TRACE((song + (sitePage ? " with the site's page" : "")).toStdString());
            shell.opened.clear();
            siteStoppedScreen = sitePage;
            // Destroys the previous round's window before another is built on the same player.
            form.reset();
            // The click further down needs a video widget to land on, so a missing one is replaced
            // before the new window starts.
            if (!player.video) player.video = player.newVideo();
            Form1& w = start(song);
            ASSERT_TRUE(real_input::showActive(w));
            EXPECT_TRUE(w.isplaying);
            EXPECT_EQ(w.nowplayfile, song);
            EXPECT_EQ(w.windowTitle(), QFileInfo(song).fileName());
            EXPECT_TRUE(player.playing);

            player.length = 60;
            real_input::key(&w, Qt::Key_Right);
            // One press of Right seeks 5 seconds forward. The list is then cleared, since the
            // player and its record outlive the round.
            EXPECT_EQ(player.seeks, QList<double>{5});
            player.seeks.clear();
            real_input::click(player.video);
            EXPECT_FALSE(player.playing);
            EXPECT_EQ(w.panelText("sbr1Msg2"), "播放暂停");
            EXPECT_TRUE(shell.opened.isEmpty());

            w.stopnum->trigger();
            EXPECT_EQ(w.nowPlayfile2, song);
            real_input::click(w.Pic1);
            EXPECT_EQ(shell.opened.size(), 1);
            w.playnum_Click();
            EXPECT_EQ(player.url(), song);
            EXPECT_TRUE(player.playing);
        }
    }
}

// The real player on the site's page while the site cannot be reached: the page fails to load
// once, the window says nothing, nothing loads it again, and the logo stays as the screen.
TEST_F(RealSiteTest, AnUnreachableStoppedScreenFailsOnceAndSilently)
{
    MpvPlayer real(true);
    ASSERT_TRUE(real.isValid());
    // A second client of the same mpv core has its own event queue, so reading events here takes
    // none away from the player.
    mpv_handle* watch = mpv_create_client(real.handle(), "watch");
    ASSERT_NE(watch, nullptr);
    int starts = 0, failures = 0, stateChanges = 0;
    QObject::connect(&real, &MediaPlayer::playStateChange, [&](int) { ++stateChanges; });
    // Runs the Qt event loop and drains the watcher's queue without blocking, until the condition
    // holds or the time is up. Both are needed: the window reacts through Qt, while the counts
    // come from mpv.
    auto watchFor = [&](int milliseconds, const std::function<bool()>& done) {
        const QDeadlineTimer deadline(milliseconds);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            for (const mpv_event* e = mpv_wait_event(watch, 0); e->event_id != MPV_EVENT_NONE;
                 e = mpv_wait_event(watch, 0)) {
                if (e->event_id == MPV_EVENT_START_FILE) ++starts;
                // A file can also end by being stopped or replaced; just the endings caused by an
                // error count as failures.
                if (e->event_id == MPV_EVENT_END_FILE
                    && static_cast<const mpv_event_end_file*>(e->data)->reason
                        == MPV_END_FILE_REASON_ERROR)
                    ++failures;
            }
            QThread::msleep(5);
        }
    };
    {
        Form1 w(real, dialogs, shell, programDir());
        w.siteStoppedScreen = true;
        w.startUp(QString(), 1920 * 15);
        watchFor(20000, [&] { return failures > 0; });
        ASSERT_EQ(failures, 1);
        // The condition never holds, so this watches for the full 1.5 seconds, giving a repeated
        // load time to appear in the counts.
        watchFor(1500, [] { return false; });
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(stateChanges, 0);
        EXPECT_TRUE(dialogs.shown.isEmpty());
        EXPECT_FALSE(w.Pic1->isHidden());

        // The page is still the player's address, so a click still goes through.
        emit real.clicked();
        EXPECT_EQ(shell.opened, QStringList{base + "/dss/DLcome.asp?gc=1&ver=1.71&dowhat=click"});
    }
    // Releases the watcher's handle alone; the player keeps its own until the test ends.
    mpv_destroy(watch);
}

}  // namespace
