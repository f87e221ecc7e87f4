#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "playback/segment_bar_overlay.h"

class QPainter;

// What is drawn over the video after the player's frame. The main window derives it from its
// own state; the video surface only paints it. An empty text draws nothing.
struct VideoOverlay {
    QString counter;           // the repetition that has started, big in the top-left corner
    QString echo;              // the message panel's latest text, in a band across the bottom
    QString countdown;         // a count-in's digit, large in the middle, in a colour of its own
    SegmentBarOverlay segmentBar;  // at the very bottom, the echo then just above it

    bool operator==(const VideoOverlay&) const = default;
    bool isEmpty() const
    {
        return counter.isEmpty() && echo.isEmpty() && countdown.isEmpty() && !segmentBar.isShown();
    }
    // What changes several times a second while it shows: the segment bar follows the
    // position, and a count-in's digit counts down over a held picture. The counter and the
    // echo change a few times a minute.
    bool changesOften() const { return !countdown.isEmpty() || segmentBar.isShown(); }
};

// Where the parts go on a video area of the given size: the counter about a tenth of the
// height tall, the echo band a little taller, both clear of the edges.
QRect overlayCounterRect(const QSize& area, int textWidth);
int overlayCounterPixelHeight(const QSize& area);
int overlayEchoPixelHeight(const QSize& area);
QRect overlayCountdownRect(const QSize& area);

// How a message is set in the echo band across the bottom: the band, the face's pixel height
// and the lines, each within the band.
struct EchoLayout {
    QRect band;
    int pixelHeight = 0;
    QStringList lines;
};
EchoLayout overlayEchoLayout(const QSize& area, const QString& text);

void paintVideoOverlay(QPainter& painter, const QSize& area, const VideoOverlay& overlay);
