// Form1 bodies: the timeline over the video, what it shows and what its mouse does.
#include <QMouseEvent>

#include <chrono>
#include <cmath>

#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/media_player.h"
#include "playback/timeline_geometry.h"
#include "segments/record_edits.h"
#include "segments/tutorial_position.h"
#include "web_tools/site_address.h"

namespace {

constexpr int kHoverHoldMs = 2000;
// Further than this, a press on the timeline is a drag rather than a click.
constexpr double kDragPixels = 3;
// How near a tick the pointer must be to take it.
constexpr double kTickReach = 6;

}  // namespace

// The mouse over the video: the timeline takes presses in its band, and a drag that began
// there, so the video's own click (play or pause) and double-click never see them.
bool Form1::timelineMouse(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Leave) {
        timelinePointer.reset();
        updateVideoOverlay();
        return false;
    }
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress
        && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const double x = mouse->position().x();
    const bool dragging = gesture.kind != TimelineGesture::Kind::None;
    const bool inBand =
        timelineLayout(WindowsMediaPlayer1->size()).band.contains(mouse->position().toPoint());
    if (type == QEvent::MouseMove) {
        revealTimeline(kHoverHoldMs);
        if (dragging) timelineMove(x);
        timelinePointer.reset();
        if (dragging)
            timelinePointer = gesture.at;
        else if (inBand && timelineTakesMouse())
            timelinePointer = timelineScale().timeAt(x);
        showTickCursor(x);
        updateVideoOverlay();
        return dragging;
    }
    if (mouse->button() != Qt::LeftButton) return dragging;
    if (type == QEvent::MouseButtonRelease) {
        if (dragging) timelineRelease(x);
        return dragging;
    }
    if (!inBand || !timelineTakesMouse()) return dragging;
    timelinePress(x);
    return true;
}

// Only while it shows, over media whose length is known.
bool Form1::timelineTakesMouse() const
{
    return timelineOpacityNow() > 0;
}

// How much the timeline shows now: 0 over nothing to show, or once it has faded.
double Form1::timelineOpacityNow() const
{
    const double length = player.duration();
    if (!isplaying || isSitePage(nowplayfile) || !(length > 0) || !std::isfinite(length)
        || !timelineShownAt || !steadyMs)
        return 0;
    if (gesture.kind != TimelineGesture::Kind::None) return 1;
    return timelineOpacity(steadyMs() - *timelineShownAt, timelineHoldMs);
}

TimelineScale Form1::timelineScale() const
{
    return TimelineScale(player.duration(), timelineLayout(WindowsMediaPlayer1->size()).bar);
}

// Points of a tutorial are taken by their ticks; anywhere else on the bar is a time.
std::optional<int> Form1::tickUnder(double x) const
{
    if (!ismv || !timelineTakesMouse()) return std::nullopt;
    return tickAt(*nowRecords.marks(), timelineScale(), x, kTickReach);
}

// A tick under the pointer, and one being dragged, say that it moves.
void Form1::showTickCursor(double x)
{
    const bool onTick = (gesture.kind == TimelineGesture::Kind::Point)
        || (gesture.kind == TimelineGesture::Kind::None && timelinePointer && tickUnder(x));
    const bool shown = WindowsMediaPlayer1->testAttribute(Qt::WA_SetCursor);
    if (onTick && !shown) WindowsMediaPlayer1->setCursor(Qt::SizeHorCursor);
    if (!onTick && shown) WindowsMediaPlayer1->unsetCursor();
}

void Form1::timelinePress(double x)
{
    const std::optional<int> tick = tickUnder(x);
    gesture = {tick ? TimelineGesture::Kind::Point : TimelineGesture::Kind::Position,
               tick.value_or(-1), x, false, timelineScale().timeAt(x)};
    if (!tick) player.previewPosition(gesture.at);
    updateVideoOverlay();
}

void Form1::timelineMove(double x)
{
    if (!gesture.moved && std::abs(x - gesture.pressX) < kDragPixels) return;
    const bool point = gesture.kind == TimelineGesture::Kind::Point;
    // A point is placed on a still picture.
    if (!gesture.moved && point && P2->isHidden()) pausenum_Click();
    gesture.moved = true;
    const TimelineScale scale = timelineScale();
    gesture.at = point ? movedPointTime(scale.timeAt(x), scale.length()) : scale.timeAt(x);
    player.previewPosition(gesture.at);
}

// A drag of a point moves it; anything else that ends on the timeline seeks there.
void Form1::timelineRelease(double x)
{
    timelineMove(x);
    const TimelineGesture ended = std::exchange(gesture, {});
    if (ended.kind == TimelineGesture::Kind::Point && ended.moved)
        moveRecord(ended.record, ended.at);
    else
        seekTo(ended.at);
    updateVideoOverlay();
}

void Form1::showTimeline(int holdMs)
{
    revealTimeline(holdMs);
    updateVideoOverlay();
}

void Form1::revealTimeline(int holdMs)
{
    if (!steadyMs) {
        steadyMs = [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
        };
    }
    timelineShownAt = steadyMs();
    timelineHoldMs = holdMs;
    if (!timelineTimer->isActive()) timelineTimer->start();
}

// While it shows, the timeline follows the position and fades on time.
void Form1::timelineTimer_Timer()
{
    updateVideoOverlay();
    if (timelineOpacityNow() <= 0) timelineTimer->stop();
}

TimelineOverlay Form1::timelineOverlay() const
{
    TimelineOverlay view;
    view.opacity = timelineOpacityNow();
    if (view.opacity <= 0) return view;
    view.length = player.duration();
    view.position = gesture.kind == TimelineGesture::Kind::Position && gesture.moved
        ? gesture.at
        : player.currentPosition();
    if (ismv) {
        view.marks = nowRecords.marks();
        view.current = TimeSpan{NowLine1, NowLine2};
        view.stretch = repeatStretch();
    }
    if (gesture.kind == TimelineGesture::Kind::Point && gesture.moved) view.draggedTo = gesture.at;
    if (timelinePointer) {
        view.pointer = timelinePointer;
        view.pointerText = pointerText(*timelinePointer);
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

std::optional<TimeSpan> Form1::repeatStretch() const
{
    if (!replaymode || !ismv || allcline <= 0) return std::nullopt;
    // A joined build-up play runs from the stretch's first segment.
    if (joinedPlay > 0 && joinsStretch()) return TimeSpan{stretchStart(), NowLine2};
    return TimeSpan{NowLine1, NowLine2};
}
