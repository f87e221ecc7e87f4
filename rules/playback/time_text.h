#pragma once

#include <QString>

// Position or length text without leading zeros: "h:m:s" above an hour, "m:s" above a
// minute, "0:s" up to a minute (so 60 s reads 0:60). Whole seconds are rounded, halves to
// even, but the leading field is cut, as the counter always showed it: 119.6 s reads 1:0.
// Negative, infinite or NaN input reads as 0 s.
QString timeText(double seconds);
