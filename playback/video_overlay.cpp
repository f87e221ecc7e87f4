/*
 * Lays out and paints what lies over the video: a counter at the top left, a countdown disc in the
 * centre, a band of echo text near the bottom, and the timeline. Sizes derive from the height of
 * the area with integer arithmetic and have lower bounds, so small areas still get usable values.
 * paintVideoOverlay takes its boxes and fonts from the layout functions above it and skips each
 * text that is empty.
 */
#include "playback/video_overlay.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "playback/timeline_geometry.h"

namespace {

QFont counterFont(int pixelHeight)
{
    QFont font("Impact");
    font.setFamilies({"Impact", "DejaVu Sans Condensed", "DejaVu Sans"});
    font.setBold(true);
    // Qt rejects pixel sizes of zero or less.
    font.setPixelSize(std::max(1, pixelHeight));
    return font;
}

int margin(const QSize& area)
{
    // A height of 720 gives 18; anything under 200 gives 4.
    return std::max(4, area.height() / 40);
}

}  // namespace

QFont overlayTextFont(int pixelHeight)
{
    QFont font("Noto Sans CJK SC");
    font.setFamilies({"Noto Sans CJK SC", "Noto Sans", "DejaVu Sans"});
    font.setPixelSize(std::max(1, pixelHeight));
    return font;
}

int overlayCounterPixelHeight(const QSize& area)
{
    return std::max(12, area.height() / 10);
}

int overlayEchoPixelHeight(const QSize& area)
{
    return std::max(10, area.height() / 18);
}

QRect overlayCounterRect(const QSize& area, int textWidth)
{
    // At height 720 the digits are 72 pixels, the box 90 high and the padding 22, so text 100 wide
    // gets a box 144 wide.
    const int height = overlayCounterPixelHeight(area) * 5 / 4;
    const int pad = height / 4;
    return QRect(margin(area), margin(area), textWidth + 2 * pad, height);
}

// A square in the middle, two fifths of the height.
QRect overlayCountdownRect(const QSize& area)
{
    const int side = std::max(16, area.height() * 2 / 5);
    return QRect((area.width() - side) / 2, (area.height() - side) / 2, side, side);
}

EchoLayout overlayEchoLayout(const QSize& area, const QString& text)
{
    EchoLayout layout;
    layout.pixelHeight = overlayEchoPixelHeight(area);
    const int height = layout.pixelHeight * 8 / 5;
    // At 1280 by 720 the text is 40 pixels and the band 64 high, from y 620, which leaves two
    // margins of 18 below it. Text wider than 1244 is elided.
    layout.band = QRect(0, area.height() - height - 2 * margin(area), area.width(), height);
    layout.lines << QFontMetrics(overlayTextFont(layout.pixelHeight))
                        .elidedText(text, Qt::ElideRight, layout.band.width() - 2 * margin(area));
    return layout;
}

void paintVideoOverlay(QPainter& painter, const QSize& area, const VideoOverlay& overlay)
{
    if (overlay.isEmpty() || area.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!overlay.counter.isEmpty()) {
        // The window's counter colours: light pink digits on magenta.
        const QFont font = counterFont(overlayCounterPixelHeight(area));
        // Measured with the same font that draws it, so the box fits the digits.
        const QRect box =
            overlayCounterRect(area, QFontMetrics(font).horizontalAdvance(overlay.counter));
        painter.fillRect(box, QColor(192, 0, 192));
        painter.setFont(font);
        painter.setPen(QColor(255, 192, 255));
        painter.drawText(box, Qt::AlignCenter, overlay.counter);
    }
    if (!overlay.countdown.isEmpty()) {
        // Amber on a dark disc, apart from the counter's pink and magenta.
        const QRect disc = overlayCountdownRect(area);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 150));
        painter.drawEllipse(disc);
        painter.setFont(counterFont(disc.height() * 3 / 4));
        painter.setPen(QColor(255, 196, 0));
        painter.drawText(disc, Qt::AlignCenter, overlay.countdown);
    }
    if (!overlay.echo.isEmpty()) {
        const EchoLayout echo = overlayEchoLayout(area, overlay.echo);
        QRect band = echo.band;
        // Moves the band without resizing it. QRect's bottom is its last row, so top() - 1 makes
        // the two bands touch without overlapping.
        if (overlay.timeline.isShown()) band.moveBottom(timelineLayout(area).band.top() - 1);
        painter.fillRect(band, QColor(0, 0, 0, 160));
        painter.setFont(overlayTextFont(echo.pixelHeight));
        painter.setPen(Qt::white);
        painter.drawText(band, Qt::AlignCenter, echo.lines.join('\n'));
    }
    // Restored first, so that the pen, brush and font set here don't carry over into the timeline.
    painter.restore();
    paintTimeline(painter, area, overlay.timeline);
}
