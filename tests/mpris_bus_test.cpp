// The media-player bus interface of the real window, called from a connection of its own over a
// private session bus: run under dbus-run-session.
#include "tutorial_fixture.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDialog>
#include <QTimer>

#include <limits>

#include "app/click_label.h"
#include "remote/mpris_service.h"
#include "remote/mpris_values.h"
#include "remote/remote_state.h"
#include "wait_until.h"

namespace {

const QString kPath = "/org/mpris/MediaPlayer2";
const QString kPlayer = "org.mpris.MediaPlayer2.Player";
const QString kRoot = "org.mpris.MediaPlayer2";

// A client with a connection of its own, so every call really crosses the bus.
class Client : public QObject {
public:
    // A second connection beside `sessionBus()`, which the service uses. Qt keeps it under the
    // name "client", and the destructor must pass that same name to drop it.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "client");
    QString service = kMprisServiceName;
    // One map per `PropertiesChanged` signal of the player interface, oldest first, so `last()` is
    // the newest change.
    QList<QVariantMap> changes;
    // Positions in microseconds, as the bus carries them: a jump to 10 s arrives as 10'000'000.
    QList<qlonglong> seeks;

    Client()
    {
        // The empty service name takes the signal from whichever sender emits it. The slot is
        // looked up by its text at run time, so its argument types must stay in step with
        // `changed` below; the compiler will not notice a mismatch.
        bus.connect(QString(), kPath, "org.freedesktop.DBus.Properties", "PropertiesChanged", this,
                    SLOT(changed(QString, QVariantMap, QStringList)));
        bus.connect(QString(), kPath, kPlayer, "Seeked", this, SLOT(seeked(qlonglong)));
    }
    ~Client() override { QDBusConnection::disconnectFromBus("client"); }

    // Waits for the answer while the window goes on handling events.
    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& args = {})
    {
        // The service lives in this same thread, so a blocking call would stop the event loop that
        // has to answer it. The call is therefore sent asynchronously and `waitUntil` keeps events
        // flowing until the reply is in.
        QDBusMessage message = QDBusMessage::createMethodCall(service, kPath, interface, method);
        message.setArguments(args);
        QDBusPendingCall pending = bus.asyncCall(message);
        waitUntil([&] { return pending.isFinished(); });
        return pending.reply();
    }
    QVariant get(const QString& name, const QString& interface = kPlayer)
    {
        const QDBusMessage reply =
            call("org.freedesktop.DBus.Properties", "Get", {interface, name});
        // Get wraps its result in a variant, which is unpacked here. An error reply holds no such
        // variant and gives an invalid QVariant, which reads as an empty string, 0 or false.
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QDBusMessage set(const QString& name, const QVariant& value)
    {
        // Set takes its value as a D-Bus variant, hence the wrapping. Without it the call would
        // carry a different signature. The reply is handed back so that a test can tell a refusal
        // from a silent clamp.
        return call("org.freedesktop.DBus.Properties", "Set",
                    {kPlayer, name, QVariant::fromValue(QDBusVariant(value))});
    }

    Q_OBJECT
public slots:
    void changed(const QString& interface, const QVariantMap& properties, const QStringList&)
    {
        // The signal serves every interface on the path; the root interface's changes are dropped
        // so they cannot hide the player's last one.
        if (interface == kPlayer) changes << properties;
    }
    void seeked(qlonglong position) { seeks << position; }
};

class MprisBusTest : public TutorialTest {
protected:
    std::unique_ptr<MprisService> service;
    std::unique_ptr<Client> client;

    // The client goes first, while the service it listens to still exists. Both are gone before
    // the base fixture is destroyed.
    void TearDown() override
    {
        client.reset();
        service.reset();
    }

    Form1& startOnBus(bool repeat = false)
    {
        // Three segments end at 10, 20 and 30 s in a tutorial of 40 s; the positions and limits in
        // the tests below follow from these numbers.
        Form1& w = startTutorial(recordsAt({"10", "20", "30"}), repeat, 3, 40);
        service = std::make_unique<MprisService>(w, QDBusConnection::sessionBus());
        // Made last, so it starts listening when the service is already up; signals sent before
        // this point are not in its lists.
        client = std::make_unique<Client>();
        return w;
    }

    bool isError(const QDBusMessage& reply) { return reply.type() == QDBusMessage::ErrorMessage; }
};

TEST_F(MprisBusTest, TheWindowIsOnTheBusWithItsNames)
{
    startOnBus();
    // The client addresses this exact name. If another copy on the bus held it, the checks below
    // would question the wrong window, so the test stops here.
    ASSERT_EQ(service->serviceName(), kMprisServiceName);
    EXPECT_EQ(client->get("Identity", kRoot).toString(), "KestrumMovrepet");
    EXPECT_EQ(client->get("DesktopEntry", kRoot).toString(), "movrepet");
    EXPECT_EQ(client->get("CanQuit", kRoot).toBool(), true);
    EXPECT_EQ(client->get("PlaybackStatus").toString(), "Playing");
    EXPECT_EQ(client->get("CanControl").toBool(), true);
    EXPECT_DOUBLE_EQ(client->get("MinimumRate").toDouble(), slowestRate());
    EXPECT_DOUBLE_EQ(client->get("MaximumRate").toDouble(), fastestRate());
}

TEST_F(MprisBusTest, PlayPauseAndPositionAndTheSignalsThatTellThem)
{
    Form1& w = startOnBus();
    // The player counts in seconds and the bus in microseconds: 4.25 becomes 4250000.
    player.position = 4.25;
    EXPECT_EQ(client->get("Position").toLongLong(), 4250000);
    EXPECT_FALSE(isError(client->call(kPlayer, "PlayPause")));
    // `isHidden()` reads the widget's own flag, so it does not depend on the window being on
    // screen.
    EXPECT_FALSE(w.P2->isHidden());
    EXPECT_EQ(client->get("PlaybackStatus").toString(), "Paused");
    // The signal may arrive after the reply to the call, so it is waited for. The empty check must
    // come first, as `last()` needs an element.
    EXPECT_TRUE(waitUntil([&] {
        return !client->changes.isEmpty()
            && client->changes.last().value("PlaybackStatus") == "Paused";
    }));
    EXPECT_FALSE(client->changes.last().contains("Rate")) << "only what changed";

    client->call(kPlayer, "Play");
    EXPECT_EQ(client->get("PlaybackStatus").toString(), "Playing");
    client->call(kPlayer, "Pause");
    EXPECT_EQ(client->get("PlaybackStatus").toString(), "Paused");
    client->call(kPlayer, "Stop");
    EXPECT_EQ(client->get("PlaybackStatus").toString(), "Stopped");
    // The nested map arrives still marshalled, and `qdbus_cast` unpacks it. A stopped player names
    // `kNoTrack` in place of a segment's track.
    const QVariantMap metadata = qdbus_cast<QVariantMap>(client->get("Metadata"));
    EXPECT_EQ(metadata.value("mpris:trackid").value<QDBusObjectPath>().path(), kNoTrack);
}

TEST_F(MprisBusTest, NextStepsASegmentAndASeekMakesItsSegmentCurrent)
{
    Form1& w = startOnBus(true);
    client->call(kPlayer, "Next");
    EXPECT_EQ(player.position, 10);
    EXPECT_EQ(w.NowLine2, 20);
    // A jump the window made, not a client's seek, is told as well.
    EXPECT_TRUE(waitUntil([&] { return client->seeks.contains(10'000'000); }));
    client->call(kPlayer, "Previous");
    EXPECT_EQ(player.position, 0);

    // Seek is relative: from 0, 25 s forward lands at 25, inside the segment from 20 to 30.
    client->call(kPlayer, "Seek", {qlonglong(25'000'000)});
    EXPECT_EQ(player.position, 25);
    EXPECT_EQ(w.NowLine1, 20);
    EXPECT_EQ(w.NowLine2, 30);
    EXPECT_TRUE(waitUntil([&] { return client->seeks.contains(25'000'000); }));

    // Read after the seek, because SetPosition only moves the player when it is given the current
    // track's id.
    const QString track = qdbus_cast<QVariantMap>(client->get("Metadata"))
                              .value("mpris:trackid")
                              .value<QDBusObjectPath>()
                              .path();
    client->call(kPlayer, "SetPosition",
                 {QVariant::fromValue(QDBusObjectPath(track)), qlonglong(5'000'000)});
    EXPECT_EQ(player.position, 5);
    EXPECT_EQ(w.NowLine2, 10);

    // Past the end a seek is Next; here the last segment plays and Next has nowhere to go.
    client->call(kPlayer, "Seek", {qlonglong(100'000'000)});
    // The offset counts from 5 s, so the target of 105 s is beyond the 40 s length. The step goes
    // from the first segment to the one from 10 to 20.
    EXPECT_EQ(player.position, 10);
    EXPECT_EQ(w.NowLine2, 20);
}

// Wrong types, impossible values and stale tracks: an error or a clamp, never a crash and never
// a changed state.
TEST_F(MprisBusTest, BadCallsAreRefusedOrHeld)
{
    Form1& w = startOnBus();
    // Inside the first segment, so the window's own tick never moves on while the calls run.
    player.position = 4;

    // Seek takes a 64-bit integer. A double, a string or a missing argument does not fit the
    // signature and is answered with an error.
    EXPECT_TRUE(isError(client->call(kPlayer, "Seek", {std::numeric_limits<double>::quiet_NaN()})));
    EXPECT_TRUE(isError(client->call(kPlayer, "Seek", {QString("ten")})));
    EXPECT_TRUE(isError(client->call(kPlayer, "SetPosition", {qlonglong(5)})));
    EXPECT_EQ(player.position, 4);

    // From here on the types fit and only the values are wrong: another track's id, a time below
    // 0, and 41 s in a tutorial of 40 s. Each leaves the position at 4; unlike Seek, SetPosition
    // past the end does not step on.
    const QDBusObjectPath stale("/org/mpris/MediaPlayer2/movrepet/track_0000000000000000");
    client->call(kPlayer, "SetPosition", {QVariant::fromValue(stale), qlonglong(5'000'000)});
    const QDBusObjectPath current(w.remoteState().trackId);
    client->call(kPlayer, "SetPosition", {QVariant::fromValue(current), qlonglong(-1)});
    client->call(kPlayer, "SetPosition", {QVariant::fromValue(current), qlonglong(41'000'000)});
    EXPECT_EQ(player.position, 4);
    EXPECT_EQ(w.NowLine2, 10);

    client->set("Rate", 0.0);
    EXPECT_DOUBLE_EQ(player.rate, slowestRate());
    client->set("Rate", 1000.0);
    EXPECT_DOUBLE_EQ(player.rate, fastestRate());
    // NaN cannot be clamped, so the rate set just before, the fastest, has to stay.
    client->set("Rate", std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(player.rate, fastestRate());
    EXPECT_TRUE(isError(client->set("Rate", QString("fast"))));
    EXPECT_DOUBLE_EQ(w.playspeed, fastestRate());

    // The bus volume is a fraction and the player's a percentage: 0.42 becomes 42, and -0.5 is
    // held at 0.
    client->set("Volume", -0.5);
    EXPECT_EQ(player.volumeLevel, 0);
    client->set("Volume", 0.42);
    EXPECT_EQ(player.volumeLevel, 42);
    client->set("Volume", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(player.volumeLevel, 42);
    EXPECT_TRUE(isError(client->set("Position", qlonglong(3))));
    EXPECT_TRUE(isError(client->call(kPlayer, "OpenUri", {QString("file:///etc/passwd")})));
    EXPECT_TRUE(isError(client->call(kPlayer, "Frobnicate")));
    EXPECT_EQ(player.position, 4);
    EXPECT_EQ(client->get("PlaybackStatus").toString(), "Playing");
}

TEST_F(MprisBusTest, WhileAModalBoxWaitsCommandsAreRefused)
{
    Form1& w = startOnBus();
    QDialog box(&w);
    QDBusMessage reply;
    // The timer fires only once `exec()` runs its event loop, so the call is made while the box is
    // open. Accepting the box then lets `exec()` return with `reply` filled in.
    QTimer::singleShot(0, [&] {
        reply = client->call(kPlayer, "Next");
        box.accept();
    });
    QTimer::singleShot(10000, &box, &QDialog::reject);  // a failing run still ends
    box.exec();
    EXPECT_EQ(reply.errorName(), "org.mpris.MediaPlayer2.movrepet.Busy");
    EXPECT_EQ(w.NowLine2, 10);
    // Once it is answered they work again.
    client->call(kPlayer, "Next");
    EXPECT_EQ(w.NowLine2, 20);
}

TEST_F(MprisBusTest, RaiseBringsBackAMinimisedWindow)
{
    Form1& w = startOnBus();
    w.showMinimized();
    EXPECT_FALSE(isError(client->call(kRoot, "Raise")));
    // The window system changes the window's state in its own time, so the result is waited for.
    EXPECT_TRUE(waitUntil([&] { return w.isVisible() && !w.isMinimized(); }));
}

TEST_F(MprisBusTest, QuitClosesTheWindowTheWayItsCloseBoxDoes)
{
    Form1& w = startOnBus();
    w.show();
    // Gives the settings file a known first line, which shows that Quit saved on closing and did
    // not just hide the window.
    w.remoteSetVolume(35);
    EXPECT_FALSE(isError(client->call(kRoot, "Quit")));
    EXPECT_TRUE(waitUntil([&] { return !w.isVisible(); }));
    EXPECT_TRUE(readFile("system.txt").startsWith("vol:35\r\n"));
}

TEST_F(MprisBusTest, ASecondCopyTakesANameOfItsOwn)
{
    Form1& w = startOnBus();
    // Needs a connection of its own: a bus name belongs to a connection, and the shared one
    // already owns the plain name, so asking there again would not clash.
    MprisService second(w, QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second"));
    EXPECT_TRUE(second.serviceName().startsWith(QString(kMprisServiceName) + ".instance"));
    QDBusConnection::disconnectFromBus("second");
}

TEST_F(MprisBusTest, WithoutABusNothingHappens)
{
    Form1& w = start();
    const QDBusConnection none =
        QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "none");
    // Makes sure the connection really failed; otherwise the empty name below would prove nothing.
    ASSERT_FALSE(none.isConnected());
    MprisService offBus(w, none);
    EXPECT_TRUE(offBus.serviceName().isEmpty());
    QDBusConnection::disconnectFromBus("none");
}

}  // namespace

#include "mpris_bus_test.moc"
