// Runs under dbus-run-session: a bus of its own, on which a stand-in for the desktop's screen
// saver records what it is asked.
#include <QDBusConnection>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "fake_player.h"
#include "qt_application.h"
#include "scripted_dialogs.h"
#include "wait_until.h"
#include "web_tools/screen_saver_inhibitor.h"
#include "web_tools/system_desktop_shell.h"

namespace {

// Answers in a thread of its own, so the program may wait on it.
class ScreenSaverStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls() const
    {
        QMutexLocker lock(&mutex_);
        return calls_;
    }
    int held() const
    {
        QMutexLocker lock(&mutex_);
        return int(held_.size());
    }

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        QMutexLocker lock(&mutex_);
        calls_ << "Inhibit " + application + (reason.isEmpty() ? " without a reason" : "");
        // last_ starts at 40 and is raised before use, so the first cookie is 41 and no cookie is
        // given twice within a test.
        held_ << ++last_;
        return last_;
    }
    void UnInhibit(uint cookie)
    {
        QMutexLocker lock(&mutex_);
        // removeOne() fails for a cookie that is not held. A second release or a wrong cookie is
        // therefore recorded under its own text, which breaks the comparison of calls().
        calls_ << (held_.removeOne(cookie) ? "UnInhibit" : "UnInhibit of an unknown cookie");
    }

private:
    mutable QMutex mutex_;
    QStringList calls_;
    QList<uint> held_;
    uint last_ = 40;
};

class ScreenSaverTest : public ::testing::Test {
protected:
    // Members are initialised in the order of declaration, so the application exists before the
    // thread and the bus connection.
    QApplication& app = testApplication();
    QThread thread;
    ScreenSaverStandIn standIn;
    // A connection under its own name, so TearDown can close it and leave the process-wide
    // sessionBus() alone.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stand-in");

    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
        // Has to come before serve(), so that the slots run in the thread and answer while the
        // test's thread is blocked.
        standIn.moveToThread(&thread);
        thread.start();
    }
    void TearDown() override
    {
        bus.unregisterService("org.freedesktop.ScreenSaver");
        bus.unregisterObject("/org/freedesktop/ScreenSaver");
        QDBusConnection::disconnectFromBus("stand-in");
        thread.quit();
        thread.wait();
    }
    // Kept out of SetUp so that a test can begin without the service. The object is registered
    // before the name, so whoever sees the name finds something that answers.
    void serve()
    {
        ASSERT_TRUE(bus.registerObject("/org/freedesktop/ScreenSaver", &standIn,
                                       QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus.registerService("org.freedesktop.ScreenSaver"));
    }
    // Passes at n calls or more. Surplus calls are caught by the exact comparisons in the tests.
    bool calledTimes(int n)
    {
        return waitUntil([&] { return standIn.calls().size() >= n; }, 5000);
    }
};

TEST_F(ScreenSaverTest, PlayingKeepsTheScreenOnAndPauseStopAndExitGiveItBack)
{
    serve();
    QTemporaryDir home;
    const QString video = home.path() + "/clip.mp4";
    QFile(video).open(QIODevice::WriteOnly);
    FakePlayer player;
    ScriptedDialogs dialogs;
    SystemDesktopShell shell;
    {
        Form1 w(player, dialogs, shell, home.path());
        w.startUp(video, 1920 * 15);
        ASSERT_TRUE(calledTimes(1));
        EXPECT_EQ(standIn.held(), 1);
        w.pausenum_Click();
        ASSERT_TRUE(calledTimes(2));
        EXPECT_EQ(standIn.held(), 0);
        w.playnum_Click();  // resumes
        ASSERT_TRUE(calledTimes(3));
        w.P3_Click();
        ASSERT_TRUE(calledTimes(4));
        w.playnum_Click();
        ASSERT_TRUE(calledTimes(5));
        EXPECT_EQ(standIn.held(), 1);
        w.close();
        // Awaited while the window still exists, so the sixth call comes from close() and not from
        // the destructor.
        ASSERT_TRUE(calledTimes(6));
    }
    EXPECT_EQ(standIn.calls(),
              QStringList({"Inhibit KestrumMovrepet", "UnInhibit", "Inhibit KestrumMovrepet",
                           "UnInhibit", "Inhibit KestrumMovrepet", "UnInhibit"}));
    EXPECT_EQ(standIn.held(), 0);
}

// Wishes change faster than the service answers: one call at a time, and the last wish holds.
TEST_F(ScreenSaverTest, QuickChangesEndInTheLastWish)
{
    serve();
    ScreenSaverInhibitor inhibitor;
    inhibitor.setInhibited(true);
    inhibitor.setInhibited(false);
    inhibitor.setInhibited(true);
    inhibitor.setInhibited(false);
    // The four wishes leave two calls: the Inhibit sent for the first, and the UnInhibit that
    // brings the service to the last.
    ASSERT_TRUE(calledTimes(2));
    settle(300);
    EXPECT_EQ(standIn.calls(), QStringList({"Inhibit KestrumMovrepet", "UnInhibit"}));
    EXPECT_FALSE(inhibitor.holds());

    inhibitor.setInhibited(true);
    // Repeats the wish in force and must send nothing: two earlier calls plus one Inhibit make the
    // 3 expected below.
    inhibitor.setInhibited(true);
    EXPECT_TRUE(waitUntil([&] { return inhibitor.holds(); }, 5000));
    settle(300);
    EXPECT_EQ(standIn.calls().size(), 3);
    EXPECT_EQ(standIn.held(), 1);
}

// The program ends while the screen is kept on, or just after asking: nothing stays held.
TEST_F(ScreenSaverTest, EndingReleasesWhatIsHeldOrStillBeingAskedFor)
{
    serve();
    {
        ScreenSaverInhibitor inhibitor;
        inhibitor.setInhibited(true);
        ASSERT_TRUE(waitUntil([&] { return inhibitor.holds(); }, 5000));
    }
    // Nothing waits between the closing brace and this check, so the destructor must not return
    // before the release has arrived.
    EXPECT_EQ(standIn.held(), 0);
    {
        ScreenSaverInhibitor inhibitor;
        inhibitor.setInhibited(true);
    }
    // Two calls from each block: even with the answer outstanding, the second inhibitor has to
    // learn its cookie and give it back.
    EXPECT_EQ(standIn.calls().size(), 4);
    EXPECT_EQ(standIn.held(), 0);
}

TEST_F(ScreenSaverTest, WithoutTheServiceOrABusNothingHappens)
{
    ScreenSaverInhibitor inhibitor;
    inhibitor.setInhibited(true);
    settle(500);
    EXPECT_FALSE(inhibitor.holds());
    inhibitor.setInhibited(false);

    // No connection was ever opened under this name, so Qt hands out a disconnected one.
    ScreenSaverInhibitor unconnected(QDBusConnection("no bus"));
    unconnected.setInhibited(true);
    settle(200);
    EXPECT_FALSE(unconnected.holds());

    // A service that comes later is asked at the next play.
    serve();
    inhibitor.setInhibited(true);
    EXPECT_TRUE(waitUntil([&] { return inhibitor.holds(); }, 5000));
    EXPECT_EQ(standIn.calls(), QStringList{"Inhibit KestrumMovrepet"});
}

}  // namespace

#include "test_screen_saver.moc"
