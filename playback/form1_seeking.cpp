// Form1 bodies: seeking from the timeline and the arrows, frame steps, and the segment that
// follows.
#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/media_player.h"
#include "playback/time_text.h"
#include "segments/tutorial_position.h"

void Form1::seekOnTimeline(double seconds)
{
    if (!isplaying) return;
    // The new loop goes first: the old one ends where this seek may land.
    followPosition(seconds);
    player.setCurrentPosition(seconds);
    showPositionNow(seconds);
}

void Form1::seekBy(double seconds)
{
    if (!isplaying || nowplayfile.contains(".asp")) return;
    const double length = player.duration();
    const double to = std::max(player.currentPosition() + seconds, 0.0);
    // Past the end there is nothing to show: the media would end.
    if (length > 0 && to >= length) return;
    followPosition(to);
    player.setCurrentPosition(to);
    showPositionNow(to);
    showMessage(seconds < 0 ? "已跳前5秒" : "已跳后5秒");
}

void Form1::stepFrame(bool forward)
{
    if (!isplaying || nowplayfile.contains(".asp")) return;
    if (P2->isHidden()) pausenum_Click();
    player.stepFrame(forward);
}

void Form1::WindowsMediaPlayer1_FrameStepped()
{
    const double at = player.currentPosition();
    followPosition(at);
    showPositionNow(at);
}

// In a tutorial, the segment that holds `seconds` becomes the current one, its row lit on its
// page, at its first play. Within the current segment nothing changes: its plays go on.
void Form1::followPosition(double seconds)
{
    if (!ismv || allcline < 0) return;
    const int index = segmentHolding(*nowRecords.marks(), seconds);
    if (index == allnowline && NowLine1 == segmentStart(index) && NowLine2 == segmentEnd(index))
        return;
    makeSegmentCurrent(index, segmentStart(index), segmentEnd(index));
    showFirstPlay();
    showSegmentRow(index);
}

// Turns the list to the page that holds the row of the record ending segment `index` (the
// last record's page for the segment after it) and redraws it.
void Form1::showSegmentRow(int index)
{
    nowPage1InAll = std::clamp(index, 0, std::max(allcline, 0)) / 27 * 27;
    PartPage = nowPage1InAll / 27 + 1;
    NowLine = index - nowPage1InAll;
    FlashRL();
}

// Where playback is now, at once, while the ticks that show it may be paused.
void Form1::showPositionNow(double seconds)
{
    SongDo = seconds;
    if (SongLen <= 0) return;
    sd2 = ismv ? tutorialPositionText(seconds, SongLen) : timeText(seconds);
    setPositionText(sd2 + " / " + sl2);
    updateVideoOverlay();
}
