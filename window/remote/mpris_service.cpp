/*
 * Puts the main window on the bus and finds its changes by polling. The constructor exports the
 * object, claims a name and, only if both succeed, starts the timer. Each tick, look() compares a
 * fresh snapshot with the previous one, sends the properties that differ and emits Seeked for a
 * jump in position. Any Seeked resets the position baseline through restartPositionWatch().
 */
#include "remote/mpris_service.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include "app/main_window.h"
#include "remote/mpris_adaptors.h"
#include "remote/mpris_properties.h"
#include "remote/mpris_values.h"
#include "remote/remote_state.h"

namespace {

const QString kObjectPath = "/org/mpris/MediaPlayer2";

}  // namespace

MprisService::MprisService(Form1& form, QDBusConnection connection)
    : QObject(nullptr), window(form), bus(std::move(connection))
{
    if (!bus.isConnected()) return;
    // Both adaptors must be children of this object before registerObject, which by default
    // exports an object's adaptors.
    new MprisRootAdaptor(this, window);
    player = new MprisPlayerAdaptor(this, window);
    // The object comes before the name, so a client that sees the name appear can call it at once.
    if (!bus.registerObject(kObjectPath, this)) return;
    // A second copy of the program, from another folder, takes a name of its own.
    for (const QString& candidate : {QString(kMprisServiceName),
                                     QString(kMprisServiceName) + ".instance"
                                         + QString::number(QCoreApplication::applicationPid())}) {
        if (bus.registerService(candidate)) {
            name = candidate;
            break;
        }
    }
    if (name.isEmpty()) return;
    connect(player, &MprisPlayerAdaptor::Seeked, this, &MprisService::restartPositionWatch);
    // Taken as the baseline, so the first look sends only what changed since.
    published = playerProperties(window.remoteState());
    restartPositionWatch();
    watch.setInterval(250);
    watch.setTimerType(Qt::CoarseTimer);
    connect(&watch, &QTimer::timeout, this, &MprisService::look);
    watch.start();
}

MprisService::~MprisService()
{
    if (name.isEmpty()) return;
    bus.unregisterService(name);
    bus.unregisterObject(kObjectPath);
}

void MprisService::look()
{
    const RemoteState state = window.remoteState();
    const QVariantMap now = playerProperties(state);
    const QVariantMap changed = changedEntries(published, now);
    published = now;
    if (!changed.isEmpty()) {
        QDBusMessage signal = QDBusMessage::createSignal(
            kObjectPath, "org.freedesktop.DBus.Properties", "PropertiesChanged");
        // The last argument lists properties invalidated without a value; it stays empty because
        // the new values are sent.
        signal << QString("org.mpris.MediaPlayer2.Player") << changed << QStringList();
        bus.send(signal);
    }
    // A jump that no seek of a client made: a segment repeated, a step, a 5 s jump.
    const bool playing = state.playbackStatus == "Playing";
    // A new track is no seek, so it only resets the baseline. Elapsed time is measured because a
    // coarse timer drifts: 260 ms passes as 0.26 s.
    if (state.trackId == lastTrack
        && positionJumped(lastPosition, state.position, double(sinceLastLook.elapsed()) / 1000.0,
                          state.rate, playing && lastPlaying))
        emit player->Seeked(microsecondsOf(state.position));
    lastTrack = state.trackId;
    lastPosition = state.position;
    lastPlaying = playing;
    sinceLastLook.restart();
}

void MprisService::restartPositionWatch()
{
    const RemoteState state = window.remoteState();
    lastTrack = state.trackId;
    lastPosition = state.position;
    lastPlaying = state.playbackStatus == "Playing";
    sinceLastLook.restart();
}
