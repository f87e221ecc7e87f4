#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "segments/tutorial_records.h"

class QPainter;
class QSize;

struct TimeSpan {
    double start = 0;
    double end = 0;
    bool operator==(const TimeSpan&) const = default;
};

// What the segment bar over the video shows now. The main window derives it from its own state;
// the video surface only paints it, after the frame.
struct SegmentBarOverlay {
    double opacity = 0;  // 0: not shown
    double length = 0;   // of the media; the segment bar shows only while it is known
    double position = 0;
    std::shared_ptr<const RecordMarks> marks;  // a tutorial's records, drawn as ticks
    std::optional<TimeSpan> current;           // the current segment
    std::optional<TimeSpan> stretch;           // what the repeat plays
    std::optional<double> pointer;             // the time under the mouse
    QString pointerText;                       // said beside it
    std::optional<double> draggedTo;           // a point being dragged, where it is now

    bool operator==(const SegmentBarOverlay&) const = default;
    bool isShown() const { return opacity > 0 && length > 0; }
};

void paintSegmentBar(QPainter& painter, const QSize& area, const SegmentBarOverlay& segmentBar);
