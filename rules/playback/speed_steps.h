#pragma once

// One press of Faster or Slower changes the speed by this much (the menu says 3 %).
inline constexpr double kSpeedStep = 0.035;
// Slower does nothing below this speed, Faster nothing above the other; each may still take
// one last step past it.
inline constexpr double kSlowerStopsBelow = 0.2;
inline constexpr double kFasterStopsAbove = 2.0;

// speed + delta, added in double precision as the learner's presses always were, except that
// a result within rounding noise of normal speed is exactly 1.0: steps that cancel out return
// to normal speed, which the resume and the tick marks test for equality.
double steppedSpeed(double speed, double delta);

// The speed in whole percent as the messages show it: the integer part of speed x 100
// (1.035 shows 103, and two steps from 1.0 show 106).
int speedPercent(double speed);
