/*
 * Formats a playback position in one of three layouts: with hours once the position passes 3600
 * seconds, with minutes when the media is longer than 60 seconds, and otherwise as bare seconds
 * after "0:".
 */
#include "segments/tutorial_position.h"

#include <cmath>

namespace {

// Decimals without the digit before the point when it is 0: 0.25 -> ".250".
QString withoutLeadingZero(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith("0.")) text.remove(0, 1);
    return text;
}

} // namespace

QString tutorialPositionText(double x, double songLen)
{
    // The isfinite test is needed because NaN is not below 0 and would otherwise reach the integer
    // casts, where the result is undefined.
    if (!std::isfinite(x) || x < 0) x = 0;
    const double r = std::nearbyint(x);
    const QString fraction = withoutLeadingZero(x - std::floor(x), 3);
    const auto mod = [](double a, double b) { return static_cast<long long>(std::fmod(a, b)); };
    if (x > 3600) {
        return QString("%1:%2:%3%4")
            .arg(static_cast<long long>(std::floor(x / 3600)))
            .arg(static_cast<long long>(std::floor(std::fmod(r, 3600) / 60)))
            .arg(mod(r, 60))
            .arg(fraction);
    }
    // Seconds are not padded: 65.25 gives "1:5.250". Exactly 3600 still comes here and gives
    // "60:0.000".
    if (songLen > 60) {
        return QString("%1:%2%3")
            .arg(static_cast<long long>(std::floor(x / 60)))
            .arg(mod(r, 60))
            .arg(fraction);
    }
    // Five decimals instead of three: 12.25 gives "0:12.25000" and 0.25 gives "0:.25000".
    return "0:" + withoutLeadingZero(x, 5);
}
