#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The values of the media-player bus interface (MPRIS 2) and the program's own: times in
// microseconds against seconds, rate against speed, volume 0.0-1.0 against 0-100.

inline constexpr const char* kMprisServiceName = "org.mpris.MediaPlayer2.movrepet";

// Whole microseconds; a time that is not a finite, positive number is 0.
qint64 microsecondsOf(double seconds);
double secondsOf(qint64 microseconds);

// The speeds the speed commands reach: each stops at its limit after one last step.
double slowestRate();
double fastestRate();
// The speed for a rate a client asks for, held within that range. None for a rate that is not
// a number, and for 0, which a client must not send: one that does asks for a pause.
std::optional<double> speedForRate(double rate);
bool rateAsksForPause(double rate);

// The volume 0-100 for a client's level, rounded and held within 0.0-1.0. None for a level that
// is not a number.
std::optional<int> volumeForLevel(double level);
double levelOf(int volume);

// "Playing", "Paused" or "Stopped": a started item plays unless the play picture shows, or a
// count-in holds it on the first frame of a pass, where to a client it stands as if paused.
QString playbackStatusOf(bool isplaying, bool playPictureShown, bool countingIn);

// "Playlist" while a folder list plays, which starts again after its last file; otherwise
// "Track" in repeat mode, where the segment plays again, and "None".
QString loopStatusOf(bool folderList, bool repeatMode);
// The repeat mode a client's loop status asks for: "Track" on, "None" off. None where the
// program cannot do what it asks, which a client is told by the status staying as it was: a
// folder list always loops and its files have no segments to repeat, and nothing else loops as
// a list.
std::optional<bool> repeatModeForLoopStatus(const QString& status, bool folderList);

// The object path naming the item at this path on the bus; the same path always gets the same
// name, and no path gets the one meaning "nothing".
QString trackIdOf(const QString& path);
inline const QString kNoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");

// Where a relative seek from `position` lands: 0 at the latest, and past the end none, which a
// client's Seek takes as Next.
std::optional<double> seekTarget(double position, double offsetSeconds, double length);

// Whether the position moved other than by playing on: between two looks `elapsed` seconds
// apart, at `rate`. Half a second of slack takes up the looks' own lateness.
bool positionJumped(double before, double after, double elapsedSeconds, double rate, bool playing);
