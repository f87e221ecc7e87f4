// Form1 bodies: undo and redo of the annotation file.
#include <QFile>

#include "app/main_window.h"
#include "app/user_dialogs.h"
#include "playback/media_player.h"
#include "segments/annotation_codec.h"
#include "segments/annotation_format.h"

namespace {

const QString kTitle = QStringLiteral("系统提示 ...");

std::optional<QByteArray> bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

}  // namespace

void Form1::undoChange()
{
    restoreAnnotation(history.undoTarget(), true);
}

void Form1::redoChange()
{
    restoreAnnotation(history.redoTarget(), false);
}

// Puts back what the open tutorial's file held before (or after) a change. Only over the file
// exactly as this program last read or wrote it: a file changed by another program since is
// never overwritten, for its change would be lost without a trace.
void Form1::restoreAnnotation(const std::optional<QByteArray>& bytes, bool undoing)
{
    const QString path = annotationPathFor(nowplayfile);
    if (!ismv || !bytes || history.path() != path) {
        showMessage(undoing ? "没有可以撤销的段落修改" : "没有可以重做的段落修改");
        return;
    }
    if (bytesOf(path) != history.current()) {
        dialogs.inform(
            kTitle,
            QString("系统提示：段落文件已被其他程序修改，为了不覆盖它的修改，本次没有%1：")
                    .arg(undoing ? "撤销" : "重做")
                + path);
        return;
    }
    if (!replaceAnnotationFile(path, *bytes)) return;
    undoing ? history.undone() : history.redone();

    const LoadedRecords records = loadRecords(splitIntoCrLfLines(decodeAnnotation(*bytes).text));
    setNowtxt(records.nowtxt);
    showMessage(undoing ? "已撤销上一次段落修改" : "已重做段落修改");
    // A stopped tutorial shows its records again when it plays.
    if (!isplaying) return;
    allcline = records.allcline;
    if (allcline < 0) {
        // No point is left, as after deleting all.
        allnowline = 0;
        nowPlayNow = "/0";
        armSegmentLoop();
    } else {
        allnowline = std::clamp(allnowline, 0, allcline + 1);
        followPosition(player.currentPosition());
    }
    FlashRL();
}
