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

// The fraction to three decimals without the digit before the point. One that rounds up to 1
// reads .000: the rounded whole seconds already count it.
QString fractionText(double fraction)
{
    const QString text = QString::number(fraction, 'f', 3);
    return text.mid(text.indexOf(u'.'));
}

// A whole number of any size, written out in decimal.
QString whole(double value)
{
    return QString::number(value, 'f', 0);
}

}  // namespace

QString tutorialPositionText(double x, double songLen)
{
    if (!std::isfinite(x) || x < 0) x = 0;
    const double r = std::nearbyint(x);
    const QString fraction = fractionText(x - std::floor(x));
    if (x > 3600) {
        return whole(std::floor(x / 3600)) + u':' + whole(std::floor(std::fmod(r, 3600) / 60))
            + u':' + whole(std::fmod(r, 60)) + fraction;
    }
    if (songLen > 60) return whole(std::floor(x / 60)) + u':' + whole(std::fmod(r, 60)) + fraction;
    return "0:" + withoutLeadingZero(x, 5);
}
