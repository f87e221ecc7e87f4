#pragma once

#include <QString>

// The position text of a tutorial: minutes and seconds with three decimals of the fraction
// for media over a minute long, "0:" and the seconds to five decimals otherwise.
QString tutorialPositionText(double position, double songLen);
