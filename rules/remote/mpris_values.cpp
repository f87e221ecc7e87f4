/*
 * Converts between the program's values and those of the media-player bus. Each function works
 * from its arguments and fixed constants alone, so the order of calls doesn't matter. Where a
 * client's request has no counterpart in the program, the result is an empty optional.
 */
#include "remote/mpris_values.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cmath>

#include "playback/speed_steps.h"

qint64 microsecondsOf(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    // Beyond this the count would not fit; no media is that long.
    constexpr double kLongest = 9.0e12;
    // The cap gives 9.0e12 * 1e6 = 9.0e18, just under the qint64 maximum of about 9.22e18.
    return qint64(std::llround(std::min(seconds, kLongest) * 1e6));
}

double secondsOf(qint64 microseconds)
{
    return double(microseconds) / 1e6;
}

double slowestRate()
{
    return kSlowerStopsBelow - kSpeedStep;
}

double fastestRate()
{
    return kFasterStopsAbove + kSpeedStep;
}

std::optional<double> speedForRate(double rate)
{
    // 0 is taken out before the clamp, so it never turns into a speed.
    if (std::isnan(rate) || rateAsksForPause(rate)) return std::nullopt;
    return std::clamp(rate, slowestRate(), fastestRate());
}

bool rateAsksForPause(double rate)
{
    return rate == 0.0;
}

std::optional<int> volumeForLevel(double level)
{
    if (std::isnan(level)) return std::nullopt;
    return int(std::lround(std::clamp(level, 0.0, 1.0) * 100));
}

double levelOf(int volume)
{
    return std::clamp(volume, 0, 100) / 100.0;
}

QString playbackStatusOf(bool isplaying, bool playPictureShown, bool countingIn)
{
    if (!isplaying) return "Stopped";
    return playPictureShown || countingIn ? "Paused" : "Playing";
}

QString loopStatusOf(bool folderList, bool repeatMode)
{
    if (folderList) return "Playlist";
    return repeatMode ? "Track" : "None";
}

std::optional<bool> repeatModeForLoopStatus(const QString& status, bool folderList)
{
    if (folderList) return std::nullopt;
    if (status == "Track") return true;
    if (status == "None") return false;
    return std::nullopt;
}

QString trackIdOf(const QString& path)
{
    // An object path allows only letters, digits and underscores between its slashes, so the file
    // path goes in as hex digits.
    const QByteArray digest =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return "/org/mpris/MediaPlayer2/movrepet/track_" + QString::fromLatin1(digest);
}

std::optional<double> seekTarget(double position, double offsetSeconds, double length)
{
    const double target = position + offsetSeconds;
    if (!std::isfinite(target)) return std::nullopt;
    if (target > length) return std::nullopt;
    return std::max(target, 0.0);
}

bool positionJumped(double before, double after, double elapsedSeconds, double rate, bool playing)
{
    // From 10 s, after 2 s at rate 1.5, 13 s is expected: 13.4 is no jump, 13.6 is one.
    const double expected = before + (playing ? elapsedSeconds * rate : 0);
    return std::abs(after - expected) > 0.5;
}
