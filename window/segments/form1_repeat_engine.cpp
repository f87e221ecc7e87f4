// Form1 bodies: the repeat engine: the tick, the player's loop and repeat mode.
#include <QFontMetrics>

#include <algorithm>

#include "app/click_label.h"
#include "app/main_window.h"
#include "app/window_layout.h"
#include "playback/media_player.h"
#include "playback/time_text.h"
#include "segments/annotation_format.h"
#include "segments/repeat_count.h"
#include "segments/repeat_plan.h"
#include "segments/tutorial_position.h"

// Whatever a tick decided, the player's own loop holds the current segment afterwards.
void Form1::Timer3_Timer()
{
    followPlayback();
    armSegmentLoop();
}

void Form1::followPlayback()
{
    if (!Pic1->isHidden()) Pic1->hide();
    if (SongLen == 0) SongDo += 0.1;
    if (SongLen == 0 && player.duration() > 0)
        takeMediaLength();
    else if (SongLen > 0 && !player.isFullScreen())
        OpenFullScr = false;
    if (SongLen > 0) {
        const bool counted = SongDo > 0;
        SongDo = player.currentPosition();
        if (counted) {
            sd2 = tutorialPositionText(SongDo, SongLen);
            setPositionText(sd2 + " / " + sl2);
        }
    }
    if (!P2->isHidden()) P2->hide();
    if (!ismv) return;

    if (replaymode && allcline <= 0) partreplay_Click();

    if (SongDo < NowLine2 || SongDo < NowLine1) return;

    const RepeatPlan plan = planRepeat(repeatState());
    if (plan.atSegmentEnd == AtSegmentEnd::Wait) return;
    if (plan.atSegmentEnd == AtSegmentEnd::JumpBack) {
        countPass(*plan.jump);
        if (!beginCountIn(plan.jump->next)) player.setCurrentPosition(plan.jump->loop.start);
        return;
    }

    // Playback runs on into the next segment; nothing seeks, unless a count-in waits on its
    // first frame.
    const int next = allnowline + 1;
    makeSegmentCurrent(next, NowLine2, NowLine >= allcline ? SongLen : segmentEnd(next));
    showFirstPlay();
    lightNextSegmentEnd();
    countInNewSegment();
}

// The length, as soon as the player knows it: until then the tick counts the position, and
// the segment steps, which stop at the length, do nothing. Full screen, if the learner asked
// for it, comes back now.
void Form1::takeMediaLength()
{
    SongLen = player.duration();
    sl2 = timeText(SongLen);
    if (!player.isFullScreen() && OpenFullScr) fullscr_Click();
}

// The current segment's end has moved one record on: light its row, turning the page when it
// leaves the last row.
void Form1::lightNextSegmentEnd()
{
    ++NowLine;
    if (NowLine > kLastListRow && NowLine2 < SongLen) {
        NowLine = 0;
        Label2_Click();
    }
    FlashRL();
}

// The segment from `start` to `end`, which ends at record `index`, becomes the current one at
// its first play, its end the lit point. The player holds it from now on, not from the next
// tick: every move to a segment comes through here.
void Form1::makeSegmentCurrent(int index, double start, double end)
{
    makeSegmentCurrent(index, start, end, "/" + numberText(end));
}

// The same, with the lit point given as the list or the file writes it.
void Form1::makeSegmentCurrent(int index, double start, double end, const QString& litPoint)
{
    endCountIn(true);
    setCurrentSegment(index, start, end);
    nowPlayNow = litPoint;
    replayok = 1;
    joinedPlay = 0;
    applyPlayRate();
    armSegmentLoop();
}

// The current segment as it stands, and nothing more: no play begins, the point lit stays and
// the player is not told. For the segment of a media the player does not have yet, of one
// stopped, and of one the file's points changed around.
void Form1::setCurrentSegment(int index, double start, double end)
{
    currentSegment.index = index;
    currentSegment.start = start;
    currentSegment.end = end;
}

// No segment is current: before the first media and once one has stopped.
void Form1::clearCurrentSegment()
{
    setCurrentSegment(0, 0, 0);
}

// The open tutorial's segments, as the repeat and the steps from segment to segment take them.
TutorialSegments Form1::tutorialSegments() const
{
    return {*nowRecords.marks(), allcline, SongLen};
}

double Form1::segmentStart(int index) const
{
    return tutorialSegments().start(index);
}

double Form1::segmentEnd(int index) const
{
    return tutorialSegments().end(index);
}

RepeatState Form1::repeatState() const
{
    return {.repeatMode = replaymode,
            .tutorial = ismv,
            .segments = tutorialSegments(),
            .index = allnowline,
            .start = NowLine1,
            .end = NowLine2,
            .phase = {replayok, joinedPlay},
            .count = replaynumber,
            .tools = practice};
}

// Hands the player the loop the plan gives it, or takes its loop away; then what follows it.
void Form1::armSegmentLoop()
{
    const RepeatPlan plan = planRepeat(repeatState());
    if (plan.loop)
        player.setLoopSegment(plan.loop->start, plan.loop->end, plan.loop->jumps);
    else
        player.clearLoopSegment();
    player.setLoopsAhead(plan.ahead);
}

// The player went back by itself, as the loop it holds made it.
void Form1::WindowsMediaPlayer1_SegmentLooped()
{
    if (const RepeatPlan plan = planRepeat(repeatState()); plan.loop) {
        countPass(*plan.jump);
        beginCountIn(plan.jump->next);
    }
    armSegmentLoop();
}

// The jump's play starts: of the current segment, or of the joined stretch ending with it.
void Form1::countPass(const RepeatJump& jump)
{
    replayok = jump.next.phase.play;
    joinedPlay = jump.next.phase.joinedPlay;
    applyPlayRate();
    showRepeatCounter();
    if (jump.stretchBegins) FlashRL();
}

// A segment's first play shows its counter, in repeat mode over a tutorial with segments.
void Form1::showFirstPlay()
{
    if (replaymode && allcline > 0) showRepeatCounter();
}

void Form1::showRepeatCounter()
{
    P622->show();
    setCounterCaption(repeatCounterCaption());
    Label5->show();
    Timer5->start();
    updateVideoOverlay();
}

QString Form1::repeatCounterCaption() const
{
    return counterCaption(replayok, joinedPlay, ladderPercent);
}

// The speed beside the play makes a caption such as "合2 · 100%" wider than the counter.
void Form1::setCounterCaption(const QString& caption)
{
    QFont font = Label5->font();
    font.setPointSize(kCounterPoints);
    const int room = Label5->width() - Label5->width() / 10;
    while (font.pointSize() > 12 && QFontMetrics(font).horizontalAdvance(caption) > room)
        font.setPointSize(font.pointSize() - 2);
    Label5->setFont(font);
    Label5->setText(caption);
}

void Form1::P6_Click()
{
    replaymode = true;
    P6->hide();
    P62->show();
    partreplay->setChecked(true);
    if (ismv && allcline > 0) {
        // The segment the point is in starts over.
        const int index = std::clamp(allnowline, 0, allcline);
        makeSegmentCurrent(index, segmentStart(index), segmentEnd(index));
        showFirstPlay();
        return;
    }
    if (ismv) replayok = 1;
    applyPlayRate();
    armSegmentLoop();
}

void Form1::P62_Click()
{
    partreplay->setChecked(false);
    endRepeatMode();
    endCountIn(true);
    applyPlayRate();
    armSegmentLoop();
}

// Repeat mode off, and the pictures saying so. The menu's check mark and the player's loop are
// the caller's.
void Form1::endRepeatMode()
{
    replaymode = false;
    P6->show();
    P62->hide();
    P622->hide();
}

void Form1::partreplay_Click()
{
    if (partreplay->isChecked()) {
        P62_Click();
        userRM = false;
    } else {
        P6_Click();
        userRM = true;
    }
}

void Form1::re_Click(int count)
{
    replaynumber = count;
    for (const auto& [itemCount, item] : repeatCountItems()) item->setChecked(itemCount == count);
    armSegmentLoop();
}

void Form1::Timer5_Timer()
{
    P622->hide();
    Label5->hide();
    Timer5->stop();
}
