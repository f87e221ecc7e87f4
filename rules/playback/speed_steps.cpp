/*
 * Steps a playback speed, snapping to normal speed, and cuts it to a whole percentage.
 */
#include "playback/speed_steps.h"

#include <cmath>

double steppedSpeed(double speed, double delta)
{
    const double stepped = speed + delta;
    return std::abs(stepped - 1.0) < 1e-9 ? 1.0 : stepped;
}

int speedPercent(double speed)
{
    return static_cast<int>(std::floor(speed * 100.0));
}
