// Form1 bodies: seeking from the segment bar and the arrows, frame steps, and the segment that
// follows.
#include <algorithm>

#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/media_player.h"
#include "playback/time_text.h"
#include "segments/segment_holding.h"
#include "segments/tutorial_position.h"
#include "web_tools/site_address.h"

void Form1::seekTo(double seconds)
{
    if (!isplaying) return;
    endCountIn(true);
    // The last segment ends at the length, which the tick may not have taken yet.
    if (ismv && SongLen == 0 && player.duration() > 0) takeMediaLength();
    // The new loop goes first: the old one ends where this seek may land.
    followSeekInTutorial(seconds);
    player.setCurrentPosition(seconds);
    showPositionNow(seconds);
}

void Form1::jumpFiveSeconds(bool forward)
{
    if (!isplaying || isSitePage(nowplayfile)) return;
    const double length = player.duration();
    const double to = std::max(player.currentPosition() + (forward ? 5 : -5), 0.0);
    // Past the end there is nothing to show: the media would end.
    if (length > 0 && to >= length) return;
    seekTo(to);
    showMessage(forward ? tr("已跳后5秒") : tr("已跳前5秒"));
}

// Only while paused: a clicker's "." (its blank-screen key) leaves playback alone.
void Form1::stepFrame(bool forward)
{
    if (!isplaying || isSitePage(nowplayfile) || P2->isHidden()) return;
    player.stepFrame(forward);
}

void Form1::WindowsMediaPlayer1_FrameStepped()
{
    const double at = player.currentPosition();
    followSeekInTutorial(at);
    showPositionNow(at);
}

// In a tutorial, the segment that holds `seconds` becomes the current one, as if the learner
// had stepped to it, its row lit on its page. Within the current segment, as it is in the file
// now, nothing changes: its plays go on.
void Form1::followSeekInTutorial(double seconds)
{
    if (!ismv || allcline < 0) return;
    const int end = segmentEndHolding(nowRecords, allcline + 1, seconds);
    if (end == allnowline && NowLine1 == segmentStart(end) && NowLine2 == segmentEnd(end)) return;
    makeSegmentCurrent(end, segmentStart(end), segmentEnd(end));
    showFirstPlay();
    showSegmentRow(end);
}

// Turns the list to the page that holds the row of the record ending segment `index` (the
// last record's page for the segment after it) and redraws it.
void Form1::showSegmentRow(int index)
{
    nowPage1InAll = std::clamp(index, 0, std::max(allcline, 0)) / kListRows * kListRows;
    PartPage = nowPage1InAll / kListRows + 1;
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
