#pragma once

#include <QString>

// The tip label shows one row per second of the minute; the rows beginning "温馨提示：" are
// exercise tips, the rest are one-liners.
QString tipForSecond(int second);

// The tip timer's next interval in ms after a tick at the given second: on seconds 0 and
// 35-59 it grows by 100 ms and falls back to 4000 ms once past 20000 ms; otherwise it stays.
// Seconds outside 0-59 count modulo 60.
int nextTipInterval(int second, int interval);
