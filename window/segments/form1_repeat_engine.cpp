// Form1 bodies: the repeat engine: the tick, the player's loop and repeat mode.
#include <QFontMetrics>

#include <algorithm>
#include <utility>

#include "app/click_label.h"
#include "app/main_window.h"
#include "app/window_layout.h"
#include "playback/media_player.h"
#include "playback/time_text.h"
#include "segments/annotation_format.h"
#include "segments/repeat_count.h"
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

    if (const auto jumps = jumpsLeft()) {
        // Without two records there is no segment to play again, and the point waits.
        if (allcline <= 0) return;
        // The player jumps back at the exact end by itself. The tick only sends back a position
        // it reads past the end, which the player's loop cannot catch; a counted one is a guess.
        if (SongLen == 0 && segmentLoops()) return;
        const double start = jumpTarget(*jumps);
        countPass();
        if (!beginCountIn(start)) player.setCurrentPosition(start);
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

// Where the segment that ends at record `index` starts: the record before it, or 0:00.
double Form1::segmentStart(int index) const
{
    return index < 1 ? 0 : recordValue(index - 1);
}

// Where the segment that ends at record `index` ends: that record, or the end of the media
// after the last one.
double Form1::segmentEnd(int index) const
{
    return index > allcline ? SongLen : recordValue(index);
}

// The jumps back still to come in repeat mode, to the current segment's start or, with
// build-up practice, to the joined stretch's; none with repeat off. The endless count needs no
// case of its own: its plays left grow again when it wraps.
std::optional<RepeatJumps> Form1::jumpsLeft() const
{
    if (!replaymode) return std::nullopt;
    return repeatJumps({replayok, joinedPlay}, replaynumber, joinsStretch());
}

double Form1::jumpTarget(const RepeatJumps& jumps) const
{
    return jumps.target == RepeatTarget::Segment ? NowLine1 : stretchStart();
}

// The current segment has jumps left, and the player makes them without the tick.
bool Form1::segmentLoops() const
{
    return ismv && allcline > 0 && NowLine1 < NowLine2 && jumpsLeft();
}

// The loops playback meets after the current one when it runs on: the rest of this segment's
// plays, then the plays of each segment after it, as far as a player lays loops out ahead.
std::vector<PlayLoop> Form1::loopsAhead() const
{
    std::vector<PlayLoop> ahead;
    if (!replaymode || !ismv || allcline <= 0) return ahead;
    int budget = kMostJumpsAhead;
    const auto add = [&](RepeatPhase phase, bool joins, double start, double stretch, double end,
                         bool armed) {
        for (const RepeatJumps& turn : jumpsInTurn(phase, replaynumber, joins, budget)) {
            budget -= turn.jumps;
            if (std::exchange(armed, false)) continue;
            ahead.push_back(
                {turn.target == RepeatTarget::Segment ? start : stretch, end, turn.jumps});
        }
    };
    // The current segment's first turn of jumps is the loop the player holds already.
    if (NowLine1 < NowLine2)
        add({replayok, joinedPlay}, joinsStretch(), NowLine1, stretchStart(), NowLine2, true);
    const int last = std::min(allcline + 1, allnowline + kMostJumpsAhead);
    for (int index = allnowline + 1; index <= last && budget > 0; ++index) {
        const double start = segmentStart(index);
        const double end = segmentEnd(index);
        if (start < end)
            add({}, joinsStretchAt(index, start, end), start, stretchStartAt(index), end, false);
    }
    return ahead;
}

// Hands the player the stretch to repeat, up to the current segment's end, for its jumps left,
// or takes the loop away; then what follows it.
void Form1::armSegmentLoop()
{
    const auto jumps = segmentLoops() ? jumpsLeft() : std::nullopt;
    if (jumps)
        player.setLoopSegment(jumpTarget(*jumps), NowLine2, jumps->jumps);
    else
        player.clearLoopSegment();
    player.setLoopsAhead(loopsAhead());
}

// The player went back by itself.
void Form1::WindowsMediaPlayer1_SegmentLooped()
{
    if (const auto jumps = segmentLoops() ? jumpsLeft() : std::nullopt) {
        const double start = jumpTarget(*jumps);
        countPass();
        beginCountIn(start);
    }
    armSegmentLoop();
}

// Another play starts: of the current segment, or of the joined stretch ending with it.
void Form1::countPass()
{
    const RepeatPhase next = afterJump({replayok, joinedPlay}, replaynumber, joinsStretch());
    const bool stretchBegins = joinedPlay == 0 && next.joinedPlay > 0;
    replayok = next.play;
    joinedPlay = next.joinedPlay;
    applyPlayRate();
    showRepeatCounter();
    if (stretchBegins) FlashRL();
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
