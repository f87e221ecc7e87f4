/*
 * Paints the segment bar and its marks over a video frame, from a description passed in whole;
 * nothing is kept between calls. The layout follows from the area's size, and one scale turns each
 * time into a pixel, so fills, ticks and lines agree on where a moment lies. Painting runs from
 * back to front: band, bar, played part, segment, stretch, ticks, handle, drag line, pointer.
 * Changing that order changes what covers what.
 */
#include "playback/segment_bar_overlay.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <vector>

#include "playback/overlay_font.h"
#include "playback/segment_bar_geometry.h"

namespace {

// The window's own greens for what has played and the current segment, the counter's magenta
// for what the repeat plays, and rhythm marks apart from segment points.
const QColor kBand(0, 0, 0, 150);
const QColor kBar(255, 255, 255, 70);
const QColor kPlayed(0, 128, 0);
// Translucent, so the edge of the played part still shows where the segment lies over it.
const QColor kCurrent(0, 255, 0, 120);
const QColor kStretch(192, 0, 192);
const QColor kSegmentTick(235, 235, 235);
const QColor kRhythmTick(255, 184, 77);
const QColor kDragged(255, 255, 0);

// Takes the span's ends in either order, and keeps it at least one pixel wide so that a very short
// one stays visible.
QRectF spanOn(const SegmentBarScale& scale, const QRect& bar, const TimeSpan& span)
{
    const double from = scale.pixelOf(std::min(span.start, span.end));
    const double to = scale.pixelOf(std::max(span.start, span.end));
    return QRectF(from, bar.top(), std::max(1.0, to - from), bar.height());
}

// Neighbouring columns of one kind are filled as one, so dense points cost no more than a few
// rectangles.
void fillRuns(QPainter& painter, const std::vector<std::uint8_t>& columns, std::uint8_t kind,
              const QRectF& column, const QColor& colour)
{
    for (std::size_t from = 0; from < columns.size();) {
        // Each column holds a set of bits, so one column can carry both kinds of tick.
        if (!(columns[from] & kind)) {
            ++from;
            continue;
        }
        std::size_t to = from;
        while (to < columns.size() && (columns[to] & kind)) ++to;
        // `column` is the rectangle for column 0. A run over columns 3 to 5 has from 3 and to 6:
        // it is moved right by 3 and widened by 2, three pixels in all.
        painter.fillRect(
            column.translated(double(from), 0).adjusted(0, 0, double(to - from - 1), 0), colour);
        from = to;
    }
}

void paintTicks(QPainter& painter, const QRect& bar, const SegmentBarScale& scale,
                const RecordMarks& marks)
{
    const std::vector<std::uint8_t> columns = tickColumns(marks, scale, bar.width());
    const double reach = bar.height() * 0.8;
    fillRuns(painter, columns, SegmentTick,
             QRectF(bar.left(), bar.top() - reach, 1, bar.height() + reach), kSegmentTick);
    // Rhythm marks reach below the bar, so both kinds show where they meet.
    fillRuns(painter, columns, RhythmTick, QRectF(bar.left(), bar.top(), 1, bar.height() + reach),
             kRhythmTick);
}

void paintPointerText(QPainter& painter, const SegmentBarLayout& layout, double x,
                      const QString& text)
{
    const QFont font = overlayTextFont(std::max(10, layout.band.height() / 4));
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text) + 8;
    // Centred on the pointer but kept inside the band: with a band from 0 to 399 and a box 60
    // wide, a pointer at 390 gives 360, held to 339. The inner max keeps the upper bound from
    // falling below the lower, which std::clamp does not allow; text wider than the band starts at
    // its left edge.
    const int left = std::clamp(int(x) - width / 2, layout.band.left(),
                                std::max(layout.band.left(), layout.band.right() - width));
    const QRect box(left, layout.band.top() + 2, width, metrics.height());
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

void paintSegmentBar(QPainter& painter, const QSize& area, const SegmentBarOverlay& segmentBar)
{
    const SegmentBarLayout layout = segmentBarLayout(area);
    const SegmentBarScale scale(segmentBar.length, layout.bar);
    if (!segmentBar.isShown() || !scale.isValid()) return;
    const QRect& bar = layout.bar;
    painter.save();
    painter.setOpacity(std::min(segmentBar.opacity, 1.0));
    painter.fillRect(layout.band, kBand);
    painter.fillRect(bar, kBar);
    const double at = scale.pixelOf(segmentBar.position);
    painter.fillRect(QRectF(bar.left(), bar.top(), at - bar.left(), bar.height()), kPlayed);
    if (segmentBar.current) painter.fillRect(spanOn(scale, bar, *segmentBar.current), kCurrent);
    if (segmentBar.stretch) {
        const QRectF span = spanOn(scale, bar, *segmentBar.stretch);
        // Both lines leave one clear row beside the bar. QRect's bottom() is the last row inside,
        // so a bar on rows 100 to 109 gets lines on 97 to 98 and 111 to 112.
        painter.fillRect(QRectF(span.left(), bar.top() - 3, span.width(), 2), kStretch);
        painter.fillRect(QRectF(span.left(), bar.bottom() + 2, span.width(), 2), kStretch);
    }
    if (segmentBar.marks) paintTicks(painter, bar, scale, *segmentBar.marks);

    // Switched on only after the fills, whose fractional edges it would blur.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const double handle = bar.height() * 0.9;
    painter.drawEllipse(QPointF(at, bar.center().y() + 0.5), handle, handle);
    if (segmentBar.draggedTo) {
        const double x = scale.pixelOf(*segmentBar.draggedTo);
        painter.setPen(QPen(kDragged, 3));
        painter.drawLine(QLineF(x, bar.top() - bar.height() * 1.5, x, bar.bottom() + bar.height()));
    }
    if (segmentBar.pointer) {
        const double x = scale.pixelOf(*segmentBar.pointer);
        painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
        painter.drawLine(QLineF(x, bar.top() - 2, x, bar.bottom() + 2));
        if (!segmentBar.pointerText.isEmpty())
            paintPointerText(painter, layout, x, segmentBar.pointerText);
    }
    // Hands the painter back with the caller's opacity, pen, brush, font and hints.
    painter.restore();
}
