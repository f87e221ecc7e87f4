/*
 * Paints the texts that lie over a video frame, then the timeline on top of them. The rectangles
 * and font sizes are derived from the area's height, so the texts scale with the video. The echo
 * band depends on the timeline: while that is shown, the band moves up to sit above it.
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
    // QFont accepts only pixel sizes above zero, hence the lower bound.
    font.setPixelSize(std::max(1, pixelHeight));
    return font;
}

int margin(const QSize& area)
{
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
    // At a height of 1080 the digits are 108 pixels, the box is 135 high and each side gets 33 of
    // padding.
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

QRect overlayEchoRect(const QSize& area)
{
    const int height = overlayEchoPixelHeight(area) * 8 / 5;
    // At a height of 1080 the band is 96 high and starts at 930, leaving two margins of 27 below
    // it.
    return QRect(0, area.height() - height - 2 * margin(area), area.width(), height);
}

void paintVideoOverlay(QPainter& painter, const QSize& area, const VideoOverlay& overlay)
{
    // isEmpty also asks the timeline, so a timeline without any text is still painted.
    if (overlay.isEmpty() || area.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!overlay.counter.isEmpty()) {
        // The window's counter colours: light pink digits on magenta.
        const QFont font = counterFont(overlayCounterPixelHeight(area));
        // The width is measured with the font that draws the text; another font could make the box
        // too narrow.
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
        QRect band = overlayEchoRect(area);
        // moveBottom keeps the height. In a 1920x1080 area the timeline starts at 1008, so the
        // echo's last row becomes 1007.
        if (overlay.timeline.isShown()) band.moveBottom(timelineLayout(area).band.top() - 1);
        painter.fillRect(band, QColor(0, 0, 0, 160));
        const QFont font = overlayTextFont(overlayEchoPixelHeight(area));
        painter.setFont(font);
        painter.setPen(Qt::white);
        // Text too long for the band, less a margin on each side, is cut with an ellipsis at its
        // end.
        const QString text = QFontMetrics(font).elidedText(overlay.echo, Qt::ElideRight,
                                                           band.width() - 2 * margin(area));
        painter.drawText(band, Qt::AlignCenter, text);
    }
    painter.restore();
    // Called after restore, so the pens, brushes and hints set above do not carry over into the
    // timeline.
    paintTimeline(painter, area, overlay.timeline);
}
