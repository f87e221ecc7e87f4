// Form1 bodies: loading and writing the open tutorial's annotation file.
#include <algorithm>

#include <QFile>
#include <QFileInfo>

#include "app/atomic_file.h"
#include "app/click_label.h"
#include "app/main_window.h"
#include "app/window_layout.h"
#include "app/user_dialogs.h"
#include "segments/annotation_codec.h"
#include "segments/annotation_format.h"

// Loads the records that belong to nowplayfile. ismv starts true and stays so only when a file was
// read, decoded and found within the record limit. A missing file is no error: the video plays as
// ordinary media, with writing disabled.
void Form1::loadAnnotation()
{
    ismv = true;
    const QString path = annotationPathFor(nowplayfile);
    QString text;
    if (QFileInfo(path).isFile()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            refuseAnnotation("系统提示：段落文件无法读取，本次只播放视频：" + path);
            return;
        }
        const QByteArray bytes = file.readAll();
        const DecodedAnnotation decoded = decodeAnnotation(bytes);
        if (!decoded.ok) {
            refuseAnnotation("系统提示：段落文件的编码无法识别，本次只播放视频，不会改写该文件。");
            return;
        }
        text = splitIntoCrLfLines(decoded.text);
        // writeAnnotation encodes with this, so the file goes back in the encoding it came in.
        nowtxtEncoding = decoded.encoding;
        // The history gets the raw bytes, not the text, since undo goes ahead only while the file
        // on disk still matches byte for byte.
        history.opened(path, bytes);
        // userRM remembers that repeat mode was switched on through partreplay_Click; it is then
        // restored here in place of the hint.
        if (!replaymode && !userRM) {
            showMessage("系统提示：该教程有段落，可按下复读按钮进行学习!");
        } else if (!replaymode && userRM) {
            replaymode = true;
            P6->hide();
            P62->show();
            P622->hide();
        }
        backsong->setEnabled(false);
        nextsong->setEnabled(false);
    } else {
        ismv = false;
    }

    const LoadedRecords records = loadRecords(text);
    if (records.tooManyRecords) {
        refuseAnnotation("系统提示：段落文件的段落太多（超过 32768 个），本次只播放视频，不会改写该文件。");
        return;
    }
    setNowtxt(records.nowtxt);
    allcline = records.allcline;
    if (records.allcline >= 0) {
        nowPlayNow = records.nowPlayNow;
        NowLine2 = records.NowLine2;
    }
    NowLine1 = 0;
    // Writing is allowed only for a file that was read in full; writeAnnotation checks this flag
    // before it touches the disk.
    nowtxtWritable = ismv;
    tutorialInPlay = ismv ? nowplayfile : QString();
}

// Empty text and allcline -1 stand for "no records". Clearing nowtxtWritable keeps a later save
// from replacing a file whose contents never reached memory.
void Form1::refuseAnnotation(const QString& why)
{
    // The video still plays, as ordinary media; the file is left exactly as it is.
    ismv = false;
    setNowtxt(QString());
    allcline = -1;
    nowtxtWritable = false;
    showMessage(why);
}

// Encodes, replaces the file and only then tells the history, so a false return leaves no undo
// step for a change that was not written. A history that belongs to another path is started anew
// with these bytes.
bool Form1::writeAnnotation(const QString& records)
{
    const QString path = annotationPathFor(nowplayfile);
    if (!nowtxtWritable) {
        dialogs.inform("系统提示 ...", "系统提示：这个段落文件没有被读入，为了不破坏它，本次不保存：" + path);
        return false;
    }
    const std::optional<QByteArray> bytes = encodeAnnotation(nowtxtFileText(records), nowtxtEncoding);
    if (!bytes) {
        dialogs.inform("系统提示 ...",
                       "系统提示：段落里有 GBK 编码无法保存的字符，本次没有保存，文件保持原样：" + path);
        return false;
    }
    if (!replaceAnnotationFile(path, *bytes)) return false;
    // Each change that reached the file can be taken back.
    if (history.path() == path)
        history.changed(*bytes);
    else
        history.opened(path, *bytes);
    return true;
}

// Leaves the history alone, because its callers need different steps: writeAnnotation adds a
// change, restoreAnnotation moves between existing ones.
bool Form1::replaceAnnotationFile(const QString& path, const QByteArray& bytes)
{
    QString error;
    if (writeFileAtomically(path, bytes, &error)) return true;
    dialogs.inform("系统提示 ...", "系统提示：段落文件保存失败，文件保持原样：" + path + "\n" + error);
    return false;
}

bool Form1::Savenowtxt()
{
    return writeAnnotation(nowtxt());
}

void Form1::AddPart2txt(double& Ptime)
{
    // Ptime only decides whether to go on; the inserted point is SongDo.
    if (Ptime <= 0) return;
    // allcline is the record count less one, so allcline + 1 is the number of records already
    // held.
    if (allcline + 1 >= kMaxRecords) {
        dialogs.inform("系统提示 ...", "系统提示：段落已达到 32768 个的上限，不能再插入。");
        return;
    }
    const InsertResult inserted = insertSegmentRecord(nowtxt(), SongDo, SongLen);
    // Memory changes only once the file holds the new point.
    if (!writeAnnotation(inserted.nowtxt)) return;
    setNowtxt(inserted.nowtxt);
    // Pages count from 1, rows and records from 0. If kListRows were 27, record 30 would give page
    // 2, nowPage1InAll 27 and NowLine 3.
    PartPage = inserted.hadRecords ? inserted.recordIndex / kListRows + 1 : 1;
    nowPage1InAll = (PartPage - 1) * kListRows;
    allcline += 1;
    // The current segment is the one that ends at the new point, so repeat mode drills what
    // was just marked.
    NowLine = inserted.recordIndex - nowPage1InAll;
    makeSegmentCurrent(inserted.recordIndex, segmentStart(inserted.recordIndex), SongDo);
}

// Bounds the index by both allcline and the parsed list, because they can differ:
// restoreAnnotation replaces the text but leaves allcline alone while nothing plays. An index
// below 0 reads the first record, one past the end the last.
double Form1::recordValue(int index) const
{
    const int last = std::min(allcline, nowRecords.count() - 1);
    return last < 0 ? 0 : nowRecords.seconds(std::clamp(index, 0, last));
}
