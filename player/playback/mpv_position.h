#pragma once

#include <algorithm>

// The position mpv last reported, moved on by the wall time since then, so that reading it
// never has to ask mpv. mpv reports every frame, so the guess bridges at most a frame or two;
// it never runs further than maxAhead seconds of wall time (a stalled decoder) nor past limit.
struct PositionReport {
    double position = 0;  // seconds into the item when reported
    double at = 0;        // wall-clock seconds of the report
};

inline double estimatedPosition(const PositionReport& report, double now, bool running,
                                double speed, double limit, double maxAhead = 0.1)
{
    if (!running) return report.position;
    const double elapsed = std::clamp(now - report.at, 0.0, maxAhead);
    return std::max(report.position, std::min(report.position + elapsed * speed, limit));
}
