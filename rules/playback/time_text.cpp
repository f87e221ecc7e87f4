/*
 * Formats a time in seconds as counter text.
 */
#include "playback/time_text.h"

#include <cmath>

namespace {

QString whole(double value)
{
    return QString::number(value, 'f', 0);
}

}  // namespace

QString timeText(double seconds)
{
    const double x = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    const double r = std::nearbyint(x);  // halves to even in the default rounding mode
    // 3725.5 rounds to 3726, 126 s into the hour, and reads 1:2:6. The comparison is strict, so
    // exactly 3600 s reads 60:0.
    if (x > 3600.0) {
        const double withinHour = std::fmod(r, 3600.0);
        return whole(std::floor(x / 3600.0)) + u':' + whole(std::floor(withinHour / 60.0)) + u':'
            + whole(std::fmod(withinHour, 60.0));
    }
    if (x > 60.0) return whole(std::floor(x / 60.0)) + u':' + whole(std::fmod(r, 60.0));
    return QStringLiteral("0:") + whole(std::floor(x));
}
