/*
 * Steps the play counter and words its caption, where a joined play takes the place of the plain
 * number.
 */
#include "segments/repeat_count.h"

#include <QCoreApplication>

namespace {

constexpr int kEndlessCounterWrap = 4800;

}  // namespace

int nextPlay(int played, int count)
{
    const int next = played + 1;
    // With the endless count, 4799 is followed by 4800, and 4800 by 0.
    return count == kEndlessRepeatCount && next > kEndlessCounterWrap ? 0 : next;
}

QString counterCaption(int play, int joinedPlay, std::optional<int> ladderPercent)
{
    QString caption = joinedPlay > 0
        ? QCoreApplication::translate("RepeatCount", "合%1").arg(joinedPlay)
        : QString::number(play);
    if (ladderPercent) caption += " · " + QString::number(*ladderPercent) + "%";
    return caption;
}
