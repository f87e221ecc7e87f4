// The media-player bus interface of the real window, called from a connection of its own over a
// private session bus: run under dbus-run-session.
#include "practice_fixture.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDialog>
#include <QMetaProperty>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <limits>

#include "app/click_label.h"
#include "remote/mpris_adaptors.h"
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
    // The name must differ from the window's connection: connectToBus returns the existing
    // connection for a name already in use. It is initialised before the constructor body, which
    // subscribes on it.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "client");
    // Calls go to this name, so a test has to have the service registered under it before it asks
    // for anything.
    QString service = kMprisServiceName;
    // One map for each PropertiesChanged of the player interface, in order of arrival. It grows
    // through the whole test unless the test clears it.
    QList<QVariantMap> changes;
    // Positions in microseconds, as Seeked carries them: a jump to 10 s is stored as 10000000.
    QList<qlonglong> seeks;

    Client()
    {
        // The empty service name accepts the signal from any sender. The string-based SLOT form
        // finds the slot by its exact signature through the meta-object, which is why the class
        // has Q_OBJECT and the file ends by including its moc output.
        bus.connect(QString(), kPath, "org.freedesktop.DBus.Properties", "PropertiesChanged", this,
                    SLOT(changed(QString, QVariantMap, QStringList)));
        bus.connect(QString(), kPath, kPlayer, "Seeked", this, SLOT(seeked(qlonglong)));
    }
    // Gives the name free, so that the next test's Client opens a new connection instead of
    // getting this one back. The connection itself lives until the member holding it is destroyed
    // just after.
    ~Client() override { QDBusConnection::disconnectFromBus("client"); }

    // Waits for the answer while the window goes on handling events.
    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& args = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, kPath, interface, method);
        message.setArguments(args);
        // A blocking call would hang until its timeout: the service answers from this same thread,
        // so the event loop has to run between the question and the reply.
        QDBusPendingCall pending = bus.asyncCall(message);
        waitUntil([&] { return pending.isFinished(); });
        return pending.reply();
    }
    QVariant get(const QString& name, const QString& interface = kPlayer)
    {
        const QDBusMessage reply =
            call("org.freedesktop.DBus.Properties", "Get", {interface, name});
        // Get returns its value wrapped in a D-Bus variant, which is unwrapped here. A reply
        // without arguments gives an invalid QVariant, so a failed Get shows up as an empty
        // string, false or 0 in the comparison.
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QDBusMessage set(const QString& name, const QVariant& value)
    {
        // Set takes a variant as its third argument, hence the QDBusVariant. The type inside is
        // the one the caller passes: -3.0 travels as a double, QString("fast") as a string, which
        // is how the tests send a wrong type.
        return call("org.freedesktop.DBus.Properties", "Set",
                    {kPlayer, name, QVariant::fromValue(QDBusVariant(value))});
    }

    Q_OBJECT
public slots:
    void changed(const QString& interface, const QVariantMap& properties, const QStringList&)
    {
        // Changes of other interfaces are dropped, and so is the list of invalidated names: a
        // property announced without its value does not count as told.
        if (interface == kPlayer) changes << properties;
    }
    void seeked(qlonglong position) { seeks << position; }
};

class MprisBusTest : public PracticeTest {
protected:
    std::unique_ptr<MprisService> service;
    std::unique_ptr<Client> client;

    void TearDown() override
    {
        // The client goes first, so it no longer listens while the service is taken down.
        client.reset();
        service.reset();
    }

    Form1& onBus(Form1& w)
    {
        // The window must be started already, since the service is built on it. The client comes
        // last because its calls need the service's name on the bus.
        service = std::make_unique<MprisService>(w, QDBusConnection::sessionBus());
        client = std::make_unique<Client>();
        return w;
    }
    Form1& startOnBus(bool repeat = false)
    {
        // Play begins in the segment from 0 to 10, so a first Next lands on 10 with 20 as the
        // segment's end. The video is 40 s long, which the out-of-range positions below rely on.
        return onBus(startTutorial(recordsAt({"10", "20", "30"}), repeat, 3, 40));
    }
    // Two segments of 10 s in repeat mode, each played twice, with the practice tools given.
    Form1& practiseOnBus(const char* tools)
    {
        return onBus(startPractice(recordsAt({"10", "20"}), 2, 30, QByteArray("[tools]\n") + tools));
    }

    // Whether a PropertiesChanged has told the property's value.
    bool told(const QString& name, const QVariant& value) const
    {
        // A change without the property yields an invalid QVariant and so does not match. The
        // whole history is searched: a value told once still counts after a later one replaced it.
        return std::any_of(client->changes.begin(), client->changes.end(),
                           [&](const QVariantMap& change) { return change.value(name) == value; });
    }

    bool isError(const QDBusMessage& reply) { return reply.type() == QDBusMessage::ErrorMessage; }
};

TEST_F(MprisBusTest, TheWindowIsOnTheBusWithItsNames)
{
    startOnBus();
    // Asserted rather than expected, as every Get below is addressed to this name. If another
    // program on the bus held it, the answers would come from there.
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
    player.position = 4.25;
    // Seconds in the player become whole microseconds on the bus: 4.25 s is 4250000.
    EXPECT_EQ(client->get("Position").toLongLong(), 4250000);
    EXPECT_FALSE(isError(client->call(kPlayer, "PlayPause")));
    EXPECT_FALSE(w.P2->isHidden());
    EXPECT_EQ(client->get("PlaybackStatus").toString(), "Paused");
    // The signal travels apart from the reply, so it may not have arrived yet even though Get
    // already says Paused.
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
    // A map inside a variant arrives still marshalled as a QDBusArgument; qdbus_cast unpacks it.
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

    // Seek is relative. Previous has left the position at 0, so 25 s forward is 25, inside the
    // segment from 20 to 30.
    client->call(kPlayer, "Seek", {qlonglong(25'000'000)});
    EXPECT_EQ(player.position, 25);
    EXPECT_EQ(w.NowLine1, 20);
    EXPECT_EQ(w.NowLine2, 30);
    EXPECT_TRUE(waitUntil([&] { return client->seeks.contains(25'000'000); }));

    // SetPosition names the track it is meant for, so the id is read first, the way a client
    // would.
    const QString track = qdbus_cast<QVariantMap>(client->get("Metadata"))
                              .value("mpris:trackid")
                              .value<QDBusObjectPath>()
                              .path();
    // An absolute position this time: 5 s lies in the first segment, whose end is 10.
    client->call(kPlayer, "SetPosition",
                 {QVariant::fromValue(QDBusObjectPath(track)), qlonglong(5'000'000)});
    EXPECT_EQ(player.position, 5);
    EXPECT_EQ(w.NowLine2, 10);

    // Past the end a seek is Next; here the last segment plays and Next has nowhere to go.
    client->call(kPlayer, "Seek", {qlonglong(100'000'000)});
    // From 5 s, 100 s forward would be 105, past the 40 s of the video. Next from the segment 0 to
    // 10 leads to 10, and the segment 10 to 20 becomes current.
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

    // The argument's D-Bus type is part of how a method is found: a double or a string does not
    // fit a Seek that takes a 64-bit integer, so the call ends in an error reply and the position
    // stays.
    EXPECT_TRUE(isError(client->call(kPlayer, "Seek", {std::numeric_limits<double>::quiet_NaN()})));
    EXPECT_TRUE(isError(client->call(kPlayer, "Seek", {QString("ten")})));
    EXPECT_TRUE(isError(client->call(kPlayer, "SetPosition", {qlonglong(5)})));
    EXPECT_EQ(player.position, 4);

    const QDBusObjectPath stale("/org/mpris/MediaPlayer2/movrepet/track_0000000000000000");
    // These three have the right types, so their replies are not examined, only their effect: a
    // track that is not the current one, a position below 0 and one past the 40 s must each leave
    // the position at 4.
    client->call(kPlayer, "SetPosition", {QVariant::fromValue(stale), qlonglong(5'000'000)});
    const QDBusObjectPath current(w.remoteState().trackId);
    client->call(kPlayer, "SetPosition", {QVariant::fromValue(current), qlonglong(-1)});
    client->call(kPlayer, "SetPosition", {QVariant::fromValue(current), qlonglong(41'000'000)});
    EXPECT_EQ(player.position, 4);
    EXPECT_EQ(w.NowLine2, 10);

    // Rates outside the range are held at its ends.
    client->set("Rate", -3.0);
    EXPECT_DOUBLE_EQ(player.rate, slowestRate());
    client->set("Rate", 1000.0);
    EXPECT_DOUBLE_EQ(player.rate, fastestRate());
    // NaN passes no range comparison in a useful way, so it must leave the rate alone. The rate
    // was just set to the fastest, which makes any change visible.
    client->set("Rate", std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(player.rate, fastestRate());
    EXPECT_TRUE(isError(client->set("Rate", QString("fast"))));
    EXPECT_DOUBLE_EQ(w.playspeed, fastestRate());

    // The bus counts volume from 0 to 1, the player from 0 to 100: 0.42 becomes 42, and -0.5 is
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

TEST_F(MprisBusTest, CanPlayAndCanPauseDoNotFollowPlayAndPause)
{
    startOnBus();
    // The empty string stands for no command, so the state right after the start is checked too.
    for (const char* command : {"", "Pause", "Play", "PlayPause"}) {
        if (*command) client->call(kPlayer, command);
        EXPECT_TRUE(client->get("CanPlay").toBool()) << command;
        EXPECT_TRUE(client->get("CanPause").toBool()) << command;
    }
    // Lets signals still on their way arrive. Without this the loop below could pass merely
    // because nothing had come in yet.
    settle();
    for (const QVariantMap& change : client->changes) {
        EXPECT_FALSE(change.contains("CanPlay"));
        EXPECT_FALSE(change.contains("CanPause"));
    }
}

// A client must not set the rate 0; one that does pauses, and the speed stays as it was.
TEST_F(MprisBusTest, RateZeroPauses)
{
    Form1& w = startOnBus();
    EXPECT_FALSE(isError(client->set("Rate", 0.0)));
    EXPECT_EQ(client->get("PlaybackStatus").toString(), "Paused");
    EXPECT_TRUE(waitUntil([&] { return told("PlaybackStatus", "Paused"); }));
    // Unlike -3.0, which is held at the slowest rate, 0 must not touch the speed at all, neither
    // in the window nor in the player nor on the bus.
    EXPECT_DOUBLE_EQ(client->get("Rate").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(w.playspeed, 1.0);
    EXPECT_DOUBLE_EQ(player.rate, 1.0);
    EXPECT_FALSE(told("Rate", slowestRate()));
}

TEST_F(MprisBusTest, TheRateFollowsTheSpeedLadderPlayByPlay)
{
    // Each segment is played twice, so only the first two rungs are reached: 0.5 on the first play
    // and 0.75 on the second. The next segment, starting at 10, begins again at 0.5.
    Form1& w = practiseOnBus("speedLadder=50,75,100");
    EXPECT_DOUBLE_EQ(client->get("Rate").toDouble(), 0.5);
    ASSERT_TRUE(runUntil([&] { return w.replayok == 2; }));
    EXPECT_DOUBLE_EQ(client->get("Rate").toDouble(), 0.75);
    EXPECT_TRUE(waitUntil([&] { return told("Rate", 0.75); }));
    ASSERT_TRUE(runUntil([&] { return w.NowLine1 == 10; }));
    EXPECT_TRUE(waitUntil([&] { return told("Rate", 0.5); }));
}

// The first frame held through a count-in stands still: the bus says paused until play goes
// on, so a client's clock stops with it.
TEST_F(MprisBusTest, ACountInIsToldAsAPause)
{
    Form1& w = practiseOnBus("countIn=2");
    // Close to the end of the first segment at 10, so the jump back to 0 for the second play is
    // the next thing to happen.
    ASSERT_TRUE(runUntil([&] { return player.position > 9.5; }));
    settle();  // the bus has looked at the position before the jump back
    ASSERT_TRUE(runUntil([&] { return w.countInRunning(); }));
    EXPECT_TRUE(waitUntil([&] { return told("PlaybackStatus", "Paused"); }));
    EXPECT_TRUE(waitUntil([&] { return client->seeks.contains(0); }));
    EXPECT_EQ(client->get("PlaybackStatus").toString(), "Paused");
    EXPECT_EQ(client->get("Position").toLongLong(), 0);

    // Forgets what was told so far, so that the Playing awaited below can only be one sent from
    // here on.
    client->changes.clear();
    // Play during the count-in ends it and starts the video at once, without waiting for the
    // remaining counts.
    client->call(kPlayer, "Play");
    EXPECT_FALSE(w.countInRunning());
    EXPECT_TRUE(player.playing);
    EXPECT_TRUE(waitUntil([&] { return told("PlaybackStatus", "Playing"); }));
}

TEST_F(MprisBusTest, LoopStatusIsTheRepeatModeAndSetsIt)
{
    Form1& w = startOnBus(true);
    EXPECT_EQ(client->get("LoopStatus").toString(), "Track");
    EXPECT_FALSE(isError(client->set("LoopStatus", QString("None"))));
    EXPECT_FALSE(w.partreplay->isChecked());
    EXPECT_TRUE(waitUntil([&] { return told("LoopStatus", "None"); }));
    // Nothing but a folder list loops as a list: ignored, as a value the player cannot honour.
    client->set("LoopStatus", QString("Playlist"));
    EXPECT_EQ(client->get("LoopStatus").toString(), "None");
    client->set("LoopStatus", QString("Track"));
    EXPECT_TRUE(w.partreplay->isChecked());
    EXPECT_TRUE(waitUntil([&] { return told("LoopStatus", "Track"); }));
    // Signals of one sender arrive in order, so after the Track above has come in, a Playlist told
    // before it would be in the list.
    EXPECT_FALSE(told("LoopStatus", "Playlist"));
}

// The player interface as a client reads it from the introspection: exactly the properties,
// methods and signal that are served, each property of the type a Get returns, and the
// position, which changes as it plays, marked as told by Seeked alone.
TEST_F(MprisBusTest, TheIntrospectionDescribesWhatIsServed)
{
    startOnBus();
    const QDBusMessage reply = client->call("org.freedesktop.DBus.Introspectable", "Introspect");
    QXmlStreamReader xml(reply.arguments().value(0).toString());
    QMap<QString, QString> properties;  // name: type and access
    QStringList methods, signalNames, unchanging;
    // The XML describes several interfaces one after another. The flag is set anew at each
    // interface element, and everything outside the player's is skipped.
    bool inPlayer = false;
    QString property;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto attribute = [&](const char* name) { return xml.attributes().value(name).toString(); };
        const auto element = xml.name();
        if (element == u"interface") inPlayer = attribute("name") == kPlayer;
        if (!inPlayer) continue;
        if (element == u"property") {
            // Kept beyond this element, because the annotations of a property are its children and
            // are read after it.
            property = attribute("name");
            properties[property] = attribute("type") + " " + attribute("access");
        } else if (element == u"method") {
            methods << attribute("name");
        } else if (element == u"signal") {
            signalNames << attribute("name");
        } else if (element == u"annotation"
                   && attribute("name") == "org.freedesktop.DBus.Property.EmitsChangedSignal"
                   && attribute("value") == "false") {
            unchanging << property;
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Compared in the order of the XML, so moving these properties in the description changes the
    // result.
    EXPECT_EQ(unchanging, (QStringList{"Position", "CanControl"}));
    EXPECT_EQ(signalNames, QStringList{"Seeked"});

    const QMetaObject& served = MprisPlayerAdaptor::staticMetaObject;
    QMap<QString, QString> servedProperties;
    // Starting at the offset leaves out what is inherited from QObject, such as objectName.
    for (int index = served.propertyOffset(); index < served.propertyCount(); ++index) {
        const QMetaProperty p = served.property(index);
        const QVariant value = client->get(p.name());
        // The type is taken from the value that came over the bus. Containers such as Metadata
        // arrive as a QDBusArgument that knows its own signature; plain values are mapped from
        // their Qt type, a double to "d". A writable double is then "d readwrite".
        const QString type = value.canConvert<QDBusArgument>()
            ? value.value<QDBusArgument>().currentSignature()
            : QString::fromLatin1(QDBusMetaType::typeToSignature(value.metaType()));
        servedProperties[p.name()] = type + (p.isWritable() ? " readwrite" : " read");
    }
    EXPECT_EQ(properties, servedProperties);
    QStringList servedMethods;
    for (int index = served.methodOffset(); index < served.methodCount(); ++index)
        if (served.method(index).methodType() == QMetaMethod::Slot)
            servedMethods << served.method(index).name();
    // The XML and the meta-object may list the methods in different orders, so only the sets of
    // names are compared.
    methods.sort();
    servedMethods.sort();
    EXPECT_EQ(methods, servedMethods);
}

TEST_F(MprisBusTest, WhileAModalBoxWaitsCommandsAreRefused)
{
    Form1& w = startOnBus();
    QDialog box(&w);
    QDBusMessage reply;
    // The timer fires inside the event loop that exec starts, so the call is made while the box is
    // really open. The call then runs a loop of its own until the answer is there.
    QTimer::singleShot(0, [&] {
        reply = client->call(kPlayer, "Next");
        box.accept();
    });
    QTimer::singleShot(10000, &box, &QDialog::reject);  // a failing run still ends
    box.exec();
    EXPECT_EQ(reply.errorName(), "org.mpris.MediaPlayer2.movrepet.Busy");
    // The segment is still the first: the refused Next did not take effect, nor was it put off
    // until the box closed.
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
    EXPECT_TRUE(waitUntil([&] { return w.isVisible() && !w.isMinimized(); }));
}

TEST_F(MprisBusTest, QuitClosesTheWindowTheWayItsCloseBoxDoes)
{
    Form1& w = startOnBus();
    w.show();
    // A volume set just before the end, by which the settings written at closing can be
    // recognised.
    w.remoteSetVolume(35);
    EXPECT_FALSE(isError(client->call(kRoot, "Quit")));
    // The answer to Quit does not wait for the window to be gone, so its closing is awaited before
    // the file is read.
    EXPECT_TRUE(waitUntil([&] { return !w.isVisible(); }));
    EXPECT_TRUE(readFile("system.txt").startsWith("vol:35\r\n"));
}

TEST_F(MprisBusTest, ASecondCopyTakesANameOfItsOwn)
{
    Form1& w = startOnBus();
    // The bus gives a name to a connection, not to an object, so a connection of its own is needed
    // for the name to be really taken already.
    MprisService second(w, QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second"));
    EXPECT_TRUE(second.serviceName().startsWith(QString(kMprisServiceName) + ".instance"));
    QDBusConnection::disconnectFromBus("second");
}

TEST_F(MprisBusTest, WithoutABusNothingHappens)
{
    // Started without the fixture's service and client, which stay null; resetting them in
    // TearDown is then harmless.
    Form1& w = start();
    const QDBusConnection none =
        QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "none");
    ASSERT_FALSE(none.isConnected());
    // The service can be built on a connection that never came up. It reports this by an empty
    // name, and the window goes on without it.
    MprisService offBus(w, none);
    EXPECT_TRUE(offBus.serviceName().isEmpty());
    QDBusConnection::disconnectFromBus("none");
}

}  // namespace

#include "mpris_bus_test.moc"
