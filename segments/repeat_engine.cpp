#include <algorithm>

#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/media_player.h"
#include "playback/time_text.h"
#include "segments/annotation_format.h"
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

    if (replaymode && replayok < replaynumber && allcline > 0) {
        // The player jumps back at the exact end by itself. The tick only sends back a position
        // it reads past the end, which the player's loop cannot catch; a counted one is a guess.
        if (SongLen == 0 && segmentLoops()) return;
        countReplay();
        player.setCurrentPosition(NowLine1);
        return;
    }
    if (replaymode && replayok < replaynumber) return;

    ++allnowline;
    if (replaymode && allcline > 0) {
        replayok = 1;
        showRepeatCounter("1");
    }
    NowLine1 = NowLine2;
    if (allnowline > allcline || NowLine >= allcline)
        NowLine2 = SongLen;
    else
        NowLine2 = recordValue(allnowline);
    lightNextSegmentEnd();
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
// leaves row 26.
void Form1::lightNextSegmentEnd()
{
    ++NowLine;
    nowPlayNow = "/" + numberText(NowLine2);
    if (NowLine > 26 && NowLine2 < SongLen) {
        NowLine = 0;
        Label2_Click();
    }
    FlashRL();
}

// The current segment has plays left, and the player makes them without the tick.
bool Form1::segmentLoops() const
{
    return replaymode && ismv && allcline > 0 && replayok < replaynumber && NowLine1 < NowLine2;
}

// Hands the player the current segment to repeat for its plays left, or takes the loop away.
// The endless count needs no case of its own: its plays left grow again when it wraps.
void Form1::armSegmentLoop()
{
    if (segmentLoops())
        player.setLoopSegment(NowLine1, NowLine2, replaynumber - replayok);
    else
        player.clearLoopSegment();
}

// The player went back to the segment's start by itself.
void Form1::WindowsMediaPlayer1_SegmentLooped()
{
    if (segmentLoops()) countReplay();
    armSegmentLoop();
}

// Another play of the current segment starts.
void Form1::countReplay()
{
    ++replayok;
    if (replaynumber == 5001 && replayok > 4800) replayok = 0;
    showRepeatCounter(QString::number(replayok));
}

void Form1::showRepeatCounter(const QString& count)
{
    P622->show();
    Label5->setText(count);
    Label5->show();
    Timer5->start();
    updateVideoOverlay();
}

void Form1::P6_Click()
{
    replaymode = true;
    P6->hide();
    P62->show();
    partreplay->setChecked(true);
    if (ismv) {
        replayok = 1;
        if (allcline > 0) {
            allnowline = std::clamp(allnowline, 0, allcline);
            NowLine1 = allnowline == 0 ? 0 : recordValue(allnowline - 1);
            NowLine2 = recordValue(allnowline);
            nowPlayNow = "/" + numberText(NowLine2);
            showRepeatCounter(QString::number(replayok));
        }
    }
    armSegmentLoop();
}

void Form1::P62_Click()
{
    partreplay->setChecked(false);
    replaymode = false;
    P6->show();
    P622->hide();
    P62->hide();
    armSegmentLoop();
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
