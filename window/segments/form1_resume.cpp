// Form1 bodies: where the learner left a tutorial, and going on from there.
#include "app/click_label.h"
#include "app/main_window.h"
#include "app/user_dialogs.h"
#include "playback/media_player.h"
#include "segments/resume_points.h"

// Leaving a tutorial keeps the segment the learner was at; playing it to its end, or leaving it
// in its first segment, leaves nothing to go on from. It is written at once, so that a
// computer switched off meanwhile still knows; the close says if practice.ini cannot be written.
void Form1::keepWhereLearnerIs(bool finished)
{
    if (tutorialInPlay.isEmpty()) return;
    if (keepLastSegment(practiceIni, tutorialInPlay,
                        !finished && allnowline > 0 ? std::optional(allnowline) : std::nullopt))
        savePracticeIni();
    tutorialInPlay.clear();
}

// The tutorial just opened waits paused on its first frame while it asks, so that nothing
// plays and no play is counted before the learner has chosen where to begin.
void Form1::offerToResume()
{
    if (!ismv || !isplaying) return;
    const std::optional<int> left = lastSegmentOf(practiceIni, nowplayfile);
    if (!left || *left < 1 || *left > allcline + 1) return;
    pausenum_Click();
    Pic1->hide();  // the first frame, not the logo, waits with the question
    if (dialogs.confirm(tr("系统提示 ..."), tr("从上次的段落继续？(第%1段)").arg(*left + 1),
                        UserDialogs::EnterMeans::Ok))
        goOnFrom(*left);
    // However long the question took, the counter shows as the first play begins.
    showFirstPlay();
}

void Form1::goOnFrom(int segment)
{
    if (SongLen == 0 && player.duration() > 0) takeMediaLength();
    // The segment after the last point ends at the media's end, which must be known by now.
    if (segment > allcline && SongLen <= 0) return;
    makeSegmentCurrent(segment, segmentStart(segment), segmentEnd(segment));
    showSegmentRow(segment);
    player.setCurrentPosition(NowLine1);
    showPositionNow(NowLine1);
}
