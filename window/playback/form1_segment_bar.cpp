// Form1 bodies: the segment bar over the video, what it shows and what its mouse does.
#include <QMouseEvent>

#include <chrono>
#include <cmath>

#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/media_player.h"
#include "playback/segment_bar_geometry.h"
#include "segments/record_edits.h"
#include "segments/tutorial_position.h"
#include "web_tools/site_address.h"

namespace {

constexpr int kHoverHoldMs = 2000;
// Further than this, a press on the segment bar is a drag rather than a click.
constexpr double kDragPixels = 3;
// How near a tick the pointer must be to take it.
constexpr double kTickReach = 6;

}  // namespace

// The mouse over the video: the segment bar takes presses in its band, and a drag that began
// there, so the video's own click (play or pause) and double-click never see them.
bool Form1::segmentBarMouse(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Leave) {
        segmentBarPointer.reset();
        updateVideoOverlay();
        return false;
    }
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress
        && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const double x = mouse->position().x();
    const bool dragging = gesture.kind != SegmentBarGesture::Kind::None;
    const bool inBand =
        segmentBarLayout(WindowsMediaPlayer1->size()).band.contains(mouse->position().toPoint());
    if (type == QEvent::MouseMove) {
        revealSegmentBar(kHoverHoldMs);
        if (dragging) segmentBarMove(x);
        segmentBarPointer.reset();
        if (dragging)
            segmentBarPointer = gesture.at;
        else if (inBand && segmentBarTakesMouse())
            segmentBarPointer = segmentBarScale().timeAt(x);
        showTickCursor(x);
        updateVideoOverlay();
        return dragging;
    }
    if (mouse->button() != Qt::LeftButton) return dragging;
    if (type == QEvent::MouseButtonRelease) {
        if (dragging) segmentBarRelease(x);
        return dragging;
    }
    if (!inBand || !segmentBarTakesMouse()) return dragging;
    segmentBarPress(x);
    return true;
}

// Only while it shows, over media whose length is known.
bool Form1::segmentBarTakesMouse() const
{
    return segmentBarOpacityNow() > 0;
}

// How much the segment bar shows now: 0 over nothing to show, or once it has faded.
double Form1::segmentBarOpacityNow() const
{
    const double length = player.duration();
    if (!isplaying || isSitePage(nowplayfile) || !(length > 0) || !std::isfinite(length)
        || !segmentBarShownAt || !steadyMs)
        return 0;
    if (gesture.kind != SegmentBarGesture::Kind::None) return 1;
    return segmentBarOpacity(steadyMs() - *segmentBarShownAt, segmentBarHoldMs);
}

SegmentBarScale Form1::segmentBarScale() const
{
    return SegmentBarScale(player.duration(), segmentBarLayout(WindowsMediaPlayer1->size()).bar);
}

// Points of a tutorial are taken by their ticks; anywhere else on the bar is a time.
std::optional<int> Form1::tickUnder(double x) const
{
    if (!ismv || !segmentBarTakesMouse()) return std::nullopt;
    return tickAt(*nowRecords.marks(), segmentBarScale(), x, kTickReach);
}

// A tick under the pointer, and one being dragged, say that it moves.
void Form1::showTickCursor(double x)
{
    const bool onTick = (gesture.kind == SegmentBarGesture::Kind::Point)
        || (gesture.kind == SegmentBarGesture::Kind::None && segmentBarPointer && tickUnder(x));
    const bool shown = WindowsMediaPlayer1->testAttribute(Qt::WA_SetCursor);
    if (onTick && !shown) WindowsMediaPlayer1->setCursor(Qt::SizeHorCursor);
    if (!onTick && shown) WindowsMediaPlayer1->unsetCursor();
}

void Form1::segmentBarPress(double x)
{
    const std::optional<int> tick = tickUnder(x);
    gesture = {tick ? SegmentBarGesture::Kind::Point : SegmentBarGesture::Kind::Position,
               tick.value_or(-1), x, false, segmentBarScale().timeAt(x)};
    if (!tick) player.previewPosition(gesture.at);
    updateVideoOverlay();
}

void Form1::segmentBarMove(double x)
{
    if (!gesture.moved && std::abs(x - gesture.pressX) < kDragPixels) return;
    const bool point = gesture.kind == SegmentBarGesture::Kind::Point;
    // A point is placed on a still picture.
    if (!gesture.moved && point && P2->isHidden()) pausenum_Click();
    gesture.moved = true;
    const SegmentBarScale scale = segmentBarScale();
    gesture.at = point ? movedPointTime(scale.timeAt(x), scale.length()) : scale.timeAt(x);
    player.previewPosition(gesture.at);
}

// A drag of a point moves it; anything else that ends on the segment bar seeks there.
void Form1::segmentBarRelease(double x)
{
    segmentBarMove(x);
    const SegmentBarGesture ended = std::exchange(gesture, {});
    if (ended.kind == SegmentBarGesture::Kind::Point && ended.moved)
        moveRecord(ended.record, ended.at);
    else
        seekTo(ended.at);
    updateVideoOverlay();
}

void Form1::showSegmentBar(int holdMs)
{
    revealSegmentBar(holdMs);
    updateVideoOverlay();
}

void Form1::revealSegmentBar(int holdMs)
{
    if (!steadyMs) {
        steadyMs = [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
        };
    }
    segmentBarShownAt = steadyMs();
    segmentBarHoldMs = holdMs;
    if (!segmentBarTimer->isActive()) segmentBarTimer->start();
}

// While it shows, the segment bar follows the position and fades on time.
void Form1::segmentBarTimer_Timer()
{
    updateVideoOverlay();
    if (segmentBarOpacityNow() <= 0) segmentBarTimer->stop();
}

SegmentBarOverlay Form1::segmentBarOverlay() const
{
    SegmentBarOverlay view;
    view.opacity = segmentBarOpacityNow();
    if (view.opacity <= 0) return view;
    view.length = player.duration();
    view.position = gesture.kind == SegmentBarGesture::Kind::Position && gesture.moved
        ? gesture.at
        : player.currentPosition();
    if (ismv) {
        view.marks = nowRecords.marks();
        view.current = TimeSpan{NowLine1, NowLine2};
        view.stretch = repeatStretch();
    }
    if (gesture.kind == SegmentBarGesture::Kind::Point && gesture.moved) view.draggedTo = gesture.at;
    if (segmentBarPointer) {
        view.pointer = segmentBarPointer;
        view.pointerText = pointerText(*segmentBarPointer);
    }
    return view;
}

// The time at the pointer, and the point nearest it as its row in the list shows it.
QString Form1::pointerText(double seconds) const
{
    QString text = tutorialPositionText(seconds, player.duration());
    if (!ismv) return text;
    if (const std::optional<int> nearest = nearestMark(*nowRecords.marks(), seconds))
        text += "   " + rowCaption(nowRecords.line(*nearest), *nearest);
    return text;
}

// The play running: a joined build-up play runs from the stretch's first segment.
std::optional<TimeSpan> Form1::repeatStretch() const
{
    const std::optional<RepeatPass> pass = passNow(repeatState());
    if (!pass) return std::nullopt;
    return TimeSpan{pass->start, pass->end};
}
