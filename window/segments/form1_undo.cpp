// Form1 bodies: undo and redo of the annotation file.
#include "app/main_window.h"
#include "app/user_dialogs.h"
#include "playback/media_player.h"
#include "segments/annotation_format.h"
#include "segments/annotation_reading.h"

void Form1::undoChange()
{
    restoreAnnotation(history.undoTarget(), true);
}

void Form1::redoChange()
{
    restoreAnnotation(history.redoTarget(), false);
}

// Puts back what the open tutorial's file held before (or after) a change. Only over the bytes
// this program last read or wrote: a file changed by another program since is never
// overwritten, for its change would be lost without a trace.
void Form1::restoreAnnotation(const std::optional<QByteArray>& bytes, bool undoing)
{
    const QString path = annotationPathFor(nowplayfile);
    if (!ismv || !nowtxtWritable || !bytes || history.path() != path) {
        showMessage(undoing ? tr("没有可以撤销的段落修改") : tr("没有可以重做的段落修改"));
        return;
    }
    if (readAnnotationFile(path).stamp.hash != nowtxtStamp.hash) {
        dialogs.inform(tr("系统提示 ..."),
                       tr("系统提示：段落文件已被其他程序修改，为了不覆盖它的修改，本次没有%1：")
                               .arg(undoing ? tr("撤销") : tr("重做"))
                           + path);
        return;
    }
    if (!replaceAnnotationFile(path, *bytes)) return;
    undoing ? history.undone() : history.redone();
    // Read back as Play reads it, so stamp, records and a due backup all follow the file.
    adoptAnnotationFile(readAnnotationFile(path));
    showMessage(undoing ? tr("已撤销上一次段落修改") : tr("已重做段落修改"));
    // A stopped tutorial stays as Stop left it; its records show when it plays again.
    if (!isplaying) {
        allcline = -1;
        return;
    }
    if (allcline < 0) {
        // No point is left, as after deleting all.
        setCurrentSegment(0, NowLine1, NowLine2);
        nowPlayNow = "/0";
        armSegmentLoop();
    } else {
        // The segment that plays keeps its plays; its number follows the file.
        setCurrentSegment(std::clamp(allnowline, 0, allcline + 1), NowLine1, NowLine2);
        followSeekInTutorial(player.currentPosition());
    }
    FlashRL();
}
