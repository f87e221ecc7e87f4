/*
 * Answers bus calls by asking the main window. Property reads of the playback take a fresh
 * snapshot through remoteState and pass on one field, so nothing is cached here. Playback commands
 * first pass windowFree, which sends the error reply itself; property writes check for a modal box
 * quietly. Values from the bus are converted before they reach the window, and those with no valid
 * conversion are dropped. Seek and SetPosition end in seekTo, which moves the player and then
 * announces the new position.
 */
#include "remote/mpris_adaptors.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QTimer>

#include "app/main_window.h"
#include "remote/mpris_properties.h"
#include "remote/mpris_service.h"
#include "remote/mpris_values.h"
#include "remote/remote_state.h"

namespace {

// False, with the caller told why, while a modal box of the window waits for an answer.
bool windowFree(const QDBusContext& call)
{
    if (!QApplication::activeModalWidget()) return true;
    // An error reply sent here replaces the empty one Qt would send when the slot returns, so the
    // caller gets a single answer.
    call.sendErrorReply("org.mpris.MediaPlayer2.movrepet.Busy",
                        QCoreApplication::translate("Mpris", "程序的对话框正在等待回答"));
    return false;
}

}  // namespace

// The service is the Qt parent, which owns the adaptor, and is kept under its own type as well,
// because error replies go through its call context. It must not be null.
MprisRootAdaptor::MprisRootAdaptor(MprisService* parent, Form1& form)
    : QDBusAbstractAdaptor(parent), service(*parent), window(form)
{
}

void MprisRootAdaptor::Raise()
{
    // Not held back by a modal box, unlike the commands that act on the playback.
    window.raiseWindow();
}

// The reply goes first: closing writes the settings and may have to say that it failed.
void MprisRootAdaptor::Quit()
{
    // With the window as context object, the pending call is dropped if the window is destroyed
    // first.
    if (windowFree(service)) QTimer::singleShot(0, &window, &Form1::exitm_Click);
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService* parent, Form1& form)
    : QDBusAbstractAdaptor(parent), service(*parent), window(form)
{
}

QString MprisPlayerAdaptor::playbackStatus() const
{
    return window.remoteState().playbackStatus;
}

QString MprisPlayerAdaptor::loopStatus() const
{
    return window.remoteState().loopStatus;
}

// A property write has no reply to refuse with: a value that is not a number or not a status,
// or one that comes while a modal box waits, changes nothing.
void MprisPlayerAdaptor::setLoopStatus(const QString& status)
{
    if (!QApplication::activeModalWidget()) window.remoteSetLoopStatus(status);
}

double MprisPlayerAdaptor::rate() const
{
    return window.remoteState().rate;
}

void MprisPlayerAdaptor::setRate(double rate)
{
    if (QApplication::activeModalWidget()) return;
    // A rate that asks for a pause is tested first and leaves the chosen speed as it was.
    // Otherwise the window gets the speed that speedForRate picks, or nothing when it finds none.
    if (rateAsksForPause(rate))
        window.remotePause();
    else if (const auto speed = speedForRate(rate))
        window.remoteSetSpeed(*speed);
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    // Taken out of the full property set, so a client that reads Metadata sees the same map that
    // playerProperties builds for change notices.
    return playerProperties(window.remoteState()).value("Metadata").toMap();
}

double MprisPlayerAdaptor::volume() const
{
    return window.remoteState().volume;
}

void MprisPlayerAdaptor::setVolume(double level)
{
    // The level is a fraction on the bus and a whole number in the window; an empty result means
    // the level was not usable.
    const auto volume = volumeForLevel(level);
    if (volume && !QApplication::activeModalWidget()) window.remoteSetVolume(*volume);
}

qlonglong MprisPlayerAdaptor::position() const
{
    return microsecondsOf(window.remoteState().position);
}

double MprisPlayerAdaptor::minimumRate() const
{
    return slowestRate();
}

double MprisPlayerAdaptor::maximumRate() const
{
    return fastestRate();
}

bool MprisPlayerAdaptor::canGoNext() const
{
    return window.remoteState().canGoNext;
}

bool MprisPlayerAdaptor::canGoPrevious() const
{
    return window.remoteState().canGoPrevious;
}

bool MprisPlayerAdaptor::canPlay() const
{
    return window.remoteState().canPlay;
}

bool MprisPlayerAdaptor::canPause() const
{
    return window.remoteState().canPause;
}

bool MprisPlayerAdaptor::canSeek() const
{
    return window.remoteState().canSeek;
}

void MprisPlayerAdaptor::Next()
{
    if (windowFree(service)) window.remoteNext();
}

void MprisPlayerAdaptor::Previous()
{
    if (windowFree(service)) window.remotePrevious();
}

void MprisPlayerAdaptor::Pause()
{
    if (windowFree(service)) window.remotePause();
}

void MprisPlayerAdaptor::PlayPause()
{
    if (windowFree(service)) window.remotePlayPause();
}

void MprisPlayerAdaptor::Stop()
{
    if (windowFree(service)) window.remoteStop();
}

void MprisPlayerAdaptor::Play()
{
    if (windowFree(service)) window.remotePlay();
}

void MprisPlayerAdaptor::Seek(qlonglong Offset)
{
    // Offset is relative and in microseconds: -5000000 asks for five seconds back. One snapshot
    // supplies both position and length, so the target is worked out from values that belong
    // together. When seekTarget gives none, the call acts as Next and no Seeked is sent from here.
    if (!windowFree(service)) return;
    const RemoteState state = window.remoteState();
    if (!state.canSeek) return;
    if (const auto target = seekTarget(state.position, secondsOf(Offset), state.length))
        seekTo(*target);
    else
        window.remoteNext();
}

// A stale track, a position before the start or past the end: ignored, as clients expect.
void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& TrackId, qlonglong Position)
{
    if (!windowFree(service)) return;
    const RemoteState state = window.remoteState();
    // The track id ties the request to the file the client saw; if another has started since, the
    // position would land in the wrong one. A position equal to the length is still accepted.
    if (!state.canSeek || TrackId.path() != state.trackId) return;
    if (Position < 0 || secondsOf(Position) > state.length) return;
    seekTo(secondsOf(Position));
}

void MprisPlayerAdaptor::OpenUri(const QString&)
{
    // The interface lists this method, so it exists and answers with an error at once, modal box
    // or not.
    service.sendErrorReply(QDBusError::NotSupported,
                           QCoreApplication::translate("Mpris", "请在窗口中打开文件"));
}

// Both callers have checked canSeek, which requires a known length; without one the window would
// ignore the seek. The position is read back after the move, so Seeked tells what the player
// reports and not what was asked for.
void MprisPlayerAdaptor::seekTo(double seconds)
{
    window.remoteSeekTo(seconds);
    emit Seeked(microsecondsOf(window.remoteState().position));
}
