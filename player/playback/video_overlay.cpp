#include "playback/video_overlay.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <optional>

#include "playback/overlay_font.h"
#include "playback/segment_bar_geometry.h"

namespace {

QFont counterFont(int pixelHeight)
{
    QFont font("Impact");
    font.setFamilies({"Impact", "DejaVu Sans Condensed", "DejaVu Sans"});
    font.setBold(true);
    font.setPixelSize(std::max(1, pixelHeight));
    return font;
}

int margin(const QSize& area)
{
    return std::max(4, area.height() / 40);
}

// Where a line of the echo may end: at a space, which no line keeps, or between two characters
// one of which is Chinese; never inside a Latin word, a number or a row of arrows.
bool canBreakBefore(const QString& text, qsizetype at)
{
    const auto chinese = [](QChar c) {
        return c.script() == QChar::Script_Han || (c >= QChar(0x3000) && c <= QChar(0x303F))
            || (c >= QChar(0xFF00) && c <= QChar(0xFFEF));
    };
    return text[at] == ' ' || text[at - 1] == ' ' || chinese(text[at - 1]) || chinese(text[at]);
}

QStringList linesBrokenAt(const QString& text, qsizetype at)
{
    return {text.left(at).trimmed(), text.mid(at).trimmed()};
}

// Two lines about as long as each other. The break is a space before a bracket where one fits,
// so that the arrows with the command's name and the hint in brackets each keep together, else
// another space, of these the one whose longer line is the shortest; else the break nearest the
// middle. Nothing when none fits.
std::optional<QStringList> echoOnTwoLines(const QString& text, const QFontMetrics& metrics,
                                          int width)
{
    if (text.size() < 2) return std::nullopt;
    std::optional<QStringList> best;
    int bestWidth = width + 1;
    const auto tryBreak = [&](qsizetype at) {
        const QStringList lines = linesBrokenAt(text, at);
        const int longer =
            std::max(metrics.horizontalAdvance(lines[0]), metrics.horizontalAdvance(lines[1]));
        if (longer < bestWidth) {
            best = lines;
            bestWidth = longer;
        }
    };
    const auto beforeBracket = [&](qsizetype at) {
        return text[at] == ' ' && at + 1 < text.size() && QString("(（【[").contains(text[at + 1]);
    };
    for (const bool bracketsOnly : {true, false}) {
        for (qsizetype at = 1; at < text.size(); ++at)
            if (bracketsOnly ? beforeBracket(at) : text[at] == ' ') tryBreak(at);
        if (best) return best;
    }

    // The first line grows as the break moves on and the second shrinks: find where they meet,
    // then take the nearest break on either side.
    qsizetype low = 1, high = text.size() - 1;
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        if (metrics.horizontalAdvance(text.left(middle))
            < metrics.horizontalAdvance(text.mid(middle)))
            low = middle + 1;
        else
            high = middle;
    }
    for (qsizetype at = low - 1; at >= 1; --at)
        if (canBreakBefore(text, at)) {
            tryBreak(at);
            break;
        }
    for (qsizetype at = low; at < text.size(); ++at)
        if (canBreakBefore(text, at)) {
            tryBreak(at);
            break;
        }
    return best;
}

// A text too long for two lines even at the smallest size: the first line as full as it gets,
// the second ending in an ellipsis.
QStringList echoCutShort(const QString& text, const QFontMetrics& metrics, int width)
{
    qsizetype cut = 0;
    for (qsizetype at = 1; at < text.size(); ++at)
        if (canBreakBefore(text, at) && metrics.horizontalAdvance(text.left(at).trimmed()) <= width)
            cut = at;
    if (cut == 0) return {metrics.elidedText(text, Qt::ElideRight, width)};
    const QStringList lines = linesBrokenAt(text, cut);
    return {lines[0], metrics.elidedText(lines[1], Qt::ElideRight, width)};
}

}  // namespace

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
    const int usual = overlayEchoPixelHeight(area);
    // Half the usual size, or on a screen narrower than a wide one (5:4, 4:3) half that of a wide
    // screen as wide, which is smaller.
    const int smallest = std::max(
        1, std::min(usual, overlayEchoPixelHeight({area.width(), area.width() * 9 / 16})) / 2);
    const int width = std::max(1, area.width() - 2 * margin(area));
    EchoLayout layout;
    // From the usual size down to the smallest, in steps of a tenth: one line if the text fits,
    // else two.
    for (int size = usual;; size = std::max(smallest, size - std::max(1, usual / 10))) {
        const QFontMetrics metrics(overlayTextFont(size));
        if (metrics.horizontalAdvance(text) <= width)
            layout.lines = QStringList{text};
        else if (const auto lines = echoOnTwoLines(text, metrics, width))
            layout.lines = *lines;
        else if (size > smallest)
            continue;
        else
            layout.lines = echoCutShort(text, metrics, width);
        layout.pixelHeight = size;
        // One line sits in a band a little taller than the usual text; a second line takes
        // the band upwards by its own height.
        const int height = usual * 3 / 5 + int(layout.lines.size()) * metrics.height();
        layout.band = QRect(0, area.height() - height - 2 * margin(area), area.width(), height);
        return layout;
    }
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
        if (overlay.segmentBar.isShown()) band.moveBottom(segmentBarLayout(area).band.top() - 1);
        painter.fillRect(band, QColor(0, 0, 0, 160));
        painter.setFont(overlayTextFont(echo.pixelHeight));
        painter.setPen(Qt::white);
        painter.drawText(band, Qt::AlignCenter, echo.lines.join('\n'));
    }
    painter.restore();
    paintSegmentBar(painter, area, overlay.segmentBar);
}
