// Form1 bodies: points moved by hand, by a drag on the segment bar or by a nudge.
#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/media_player.h"
#include "playback/segment_bar_geometry.h"
#include "segments/annotation_format.h"
#include "segments/record_edits.h"

namespace {

// A video whose frame rate is not known steps as if it ran at 30 frames a second.
constexpr double kFallbackFrame = 1.0 / 30;

}  // namespace

void Form1::moveRecord(int index, double seconds)
{
    if (!ismv || index < 0 || index >= nowRecords.count()) return;
    const QString record = nowRecords.line(index);
    // Nothing to write, and nothing to undo, for a point left where it was.
    if (withRecordValueAt(nowtxt(), index, record, seconds) != nowtxt()) {
        const std::optional<QString> moved = rewriteAnnotation([&](const QString& records) {
            return withRecordValueAt(records, index, record, seconds);
        });
        if (!moved) {
            FlashRL();
            return;
        }
        setNowtxt(*moved);
    }
    // The segment just shaped is the one to see again, as after an insert; the list shows
    // the point where it now is, and the player the frame it now marks.
    makeSegmentCurrent(index, segmentStart(index), segmentEnd(index));
    showFirstPlay();
    showSegmentRow(index);
    player.setCurrentPosition(seconds);
    showPositionNow(seconds);
    showMessage(tr("第%1段 → %2秒").arg(index + 1).arg(numberText(seconds)));
}

void Form1::nudgeSelected(double seconds)
{
    const QList<int> rows = selectedRows();
    if (!ismv || rows.size() != 1) return;
    if (P2->isHidden()) pausenum_Click();
    const int row = rows.first();
    // nowtxt holds records only, so the rows of a page are its records in order.
    const int index = std::max(nowPage1InAll, 0) + row;
    moveRecord(index, movedPointTime(recordValue(index) + seconds, player.duration()));
    // Still selected, for the next nudge.
    if (!leftlist[row]->text().isEmpty()) leftlist_Click(row);
}

void Form1::nudgeSelectedFrames(int frames)
{
    const double frame = player.frameDuration();
    nudgeSelected(frames * (frame > 0 ? frame : kFallbackFrame));
}

// A row is selected exactly when its background is not black.
QList<int> Form1::selectedRows() const
{
    QList<int> selected;
    for (int row = 0; row < int(leftlist.size()); ++row)
        if (leftlist[row]->backColor() != QColor(Qt::black)) selected << row;
    return selected;
}
