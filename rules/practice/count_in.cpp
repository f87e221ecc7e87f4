/*
 * Times the countdown shown before a repeat.
 */
#include "practice/count_in.h"

#include <algorithm>

CountInStep countInStep(int seconds, qint64 elapsedMs)
{
    const qint64 remaining = qint64(seconds) * 1000 - std::max<qint64>(elapsedMs, 0);
    if (remaining <= 0) return {};
    // For 3 s with 1200 ms gone, 1800 ms remain: it shows 2 and changes in 800 ms.
    const qint64 digit = (remaining + 999) / 1000;
    return {QString::number(digit), int(remaining - (digit - 1) * 1000)};
}

bool countsIn(int seconds, double passSeconds)
{
    return seconds > 0 && passSeconds > 0 && passSeconds >= seconds;
}
