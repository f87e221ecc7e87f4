// Form1 bodies: loading and writing the open tutorial's annotation file.
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>

#include "app/atomic_file.h"
#include "app/click_label.h"
#include "app/main_window.h"
#include "app/user_dialogs.h"
#include "app/window_layout.h"
#include "segments/annotation_codec.h"
#include "segments/annotation_format.h"
#include "segments/annotation_reading.h"

namespace {

const char* const kTitle = QT_TRANSLATE_NOOP("Form1", "系统提示 ...");

}  // namespace

void Form1::loadAnnotation()
{
    using Outcome = AnnotationRead::Outcome;
    ismv = true;
    const QString path = annotationPathFor(nowplayfile);
    const AnnotationRead read = readAnnotationFile(path);
    switch (read.outcome) {
    case Outcome::Unreadable:
        refuseAnnotation(tr("系统提示：段落文件无法读取，本次只播放视频：") + path);
        return;
    case Outcome::Undecodable:
        refuseAnnotation(tr("系统提示：段落文件的编码无法识别，本次只播放视频，不会改写该文件。"));
        return;
    case Outcome::TooManyRecords:
        refuseAnnotation(
            tr("系统提示：段落文件的段落太多（超过 32768 个），本次只播放视频，不会改写该文件。"));
        return;
    case Outcome::Missing: ismv = false; break;
    case Outcome::Read:
        history.opened(path, read.bytes);
        if (!replaymode && !userRM) {
            showMessage(tr("系统提示：该教程有段落，可按下复读按钮进行学习!"));
        } else if (!replaymode && userRM) {
            replaymode = true;
            P6->hide();
            P62->show();
            P622->hide();
        }
        backsong->setEnabled(false);
        nextsong->setEnabled(false);
        break;
    }

    adoptAnnotationFile(read);
    if (read.records.allcline >= 0) {
        nowPlayNow = read.records.nowPlayNow;
        // The first tick hands the first segment to the player, which does not have the media
        // yet.
        setCurrentSegment(0, 0, read.records.NowLine2);
    }
    nowtxtWritable = ismv && isWritable(read.encoding);
    if (ismv && !nowtxtWritable)
        showMessage(tr("系统提示：段落文件是 UTF-16 编码，可以照常复读，但本程序不会改写该文件。"));
    tutorialInPlay = ismv ? nowplayfile : QString();
}

void Form1::adoptAnnotationFile(const AnnotationRead& read)
{
    setNowtxt(read.records.nowtxt);
    allcline = read.records.allcline;
    nowtxtEncoding = read.encoding;
    nowtxtStamp = read.stamp;
    nowtxtBackupDue = read.dropsLines;
}

void Form1::refuseAnnotation(const QString& why)
{
    // The video still plays, as ordinary media; the file is left exactly as it is.
    ismv = false;
    setNowtxt(QString());
    allcline = -1;
    nowtxtWritable = false;
    showMessage(why);
}

std::optional<QString> Form1::rewriteAnnotation(const RecordsChange& change)
{
    using Outcome = AnnotationRead::Outcome;
    const QString path = annotationPathFor(nowplayfile);
    if (!nowtxtWritable) {
        dialogs.inform(
            tr(kTitle),
            nowtxtEncoding == AnnotationEncoding::Utf16
                ? tr("系统提示：这个段落文件是 UTF-16 编码，本程序只读取不改写，本次不保存：")
                    + path
                : tr("系统提示：这个段落文件没有被读入，为了不破坏它，本次不保存：") + path);
        return std::nullopt;
    }

    // An outside editor may have changed the file since it was read or written: the command
    // then applies to what the file holds now. A file that is gone takes what the list shows.
    const auto changedOutside = [this](const AnnotationRead& read) {
        return read.stamp != nowtxtStamp && read.outcome != Outcome::Missing;
    };
    AnnotationRead onDisk = readAnnotationFile(path);
    // What another program holds half-written is not the file: its second half would be lost.
    bool cutOff = false;
    if (changedOutside(onDisk)) {
        SettledRead settled = readSettledAnnotation(path);
        if (settled.state == SettledRead::State::StillChanging) {
            dialogs.inform(
                tr(kTitle),
                tr("系统提示：段落文件正被其他程序不停地改写，为了不覆盖它，本次没有保存，"
                   "请稍后再试：")
                    + path);
            return std::nullopt;
        }
        cutOff = settled.state == SettledRead::State::Unended;
        onDisk = std::move(settled.read);
    }
    if (changedOutside(onDisk)) {
        if (onDisk.outcome != Outcome::Read || !isWritable(onDisk.encoding)) {
            dialogs.inform(tr(kTitle),
                           tr("系统提示：段落文件保存失败：它已被其他程序改成本程序无法改写的样子，"
                              "文件保持原样：")
                               + path);
            return std::nullopt;
        }
        adoptAnnotationFile(onDisk);
        // Undoing past another program's change would throw it away unseen.
        history.opened(path, onDisk.bytes);
        FlashRL();
        noteAfterCommand(tr("段落文件已被其他程序修改，已重新读取"));
    }

    const std::optional<QString> records = change(nowtxt());
    if (!records) {
        dialogs.inform(tr(kTitle), tr("系统提示：要修改的段落已不在段落文件里，本次没有保存。"));
        return std::nullopt;
    }
    EncodeRefusal refusal = EncodeRefusal::CharacterNotHeld;
    const std::optional<QByteArray> bytes =
        encodeAnnotation(nowtxtFileText(*records), nowtxtEncoding, &refusal);
    if (!bytes) {
        dialogs.inform(
            tr(kTitle),
            (refusal == EncodeRefusal::ReadsBackOtherwise
                 ? tr("系统提示：这些段落存成 GBK 后，再打开时会被误当作 UTF-8 或 UTF-16 "
                      "文件，段落会读不出来，本次没有保存，文件保持原样：")
                 : tr("系统提示：段落里有 GBK 编码无法保存的字符，本次没有保存，文件保持原样："))
                + path);
        return std::nullopt;
    }
    QString error;
    // Lines the format does not keep (notes, records without a number) are kept in a backup
    // before the first rewrite drops them, and so is a file that may have been cut off.
    if ((nowtxtBackupDue || cutOff) && onDisk.outcome == Outcome::Read) {
        const std::optional<QString> backup = keepBackup(path, onDisk.bytes, &error);
        if (!backup) {
            dialogs.inform(tr(kTitle),
                           tr("系统提示：原文件无法备份，本次没有保存，文件保持原样：") + path
                               + "\n" + error);
            return std::nullopt;
        }
        noteAfterCommand(tr("已备份原文件：") + QFileInfo(*backup).fileName());
    }
    if (!replaceAnnotationFile(path, *bytes)) return std::nullopt;
    nowtxtStamp = stampOf(path, *bytes);
    nowtxtBackupDue = false;
    // Each change that reached the file can be taken back.
    if (history.path() == path)
        history.changed(*bytes);
    else
        history.opened(path, *bytes);
    return records;
}

SettledRead Form1::readSettledAnnotation(const QString& path)
{
    bool waited = false;
    const QString shownBefore = sbr1Msg2->text();
    const auto wait = [&](std::chrono::milliseconds span) {
        if (!waited) {
            // The window holds still for a moment: it says why before it does.
            waited = true;
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
            setMessageText(tr("正在等待其他程序写完段落文件……"));
            sbr1Msg2->repaint();
        }
        settleSleep(span);
    };
    const SettleAccess file{[&] { return readAnnotationFile(path); },
                            [&] { return glanceAt(path); }, settleClock, wait};
    SettledRead settled = readWhenSettled(file, annotationSettling);
    if (waited) {
        QGuiApplication::restoreOverrideCursor();
        setMessageText(shownBefore);
    }
    return settled;
}

bool Form1::replaceAnnotationFile(const QString& path, const QByteArray& bytes)
{
    QString error;
    if (writeFileAtomically(path, bytes, &error)) return true;
    dialogs.inform(tr(kTitle),
                   tr("系统提示：段落文件保存失败，文件保持原样：") + path + "\n" + error);
    return false;
}

bool Form1::Savenowtxt()
{
    return rewriteAnnotation([](const QString& records) { return std::optional(records); })
        .has_value();
}

void Form1::AddPart2txt(double& Ptime)
{
    if (Ptime <= 0) return;
    if (allcline + 1 >= kMaxRecords) {
        dialogs.inform(tr(kTitle), tr("系统提示：段落已达到 32768 个的上限，不能再插入。"));
        return;
    }
    InsertResult inserted;
    // Memory changes only once the file holds the new point.
    const std::optional<QString> written = rewriteAnnotation([&](const QString& records) {
        inserted = insertSegmentRecord(records, SongDo, SongLen);
        return std::optional(inserted.nowtxt);
    });
    if (!written) return;
    setNowtxt(*written);
    PartPage = inserted.hadRecords ? inserted.recordIndex / kListRows + 1 : 1;
    nowPage1InAll = (PartPage - 1) * kListRows;
    allcline += 1;
    // The current segment is the one that ends at the new point, so repeat mode drills what
    // was just marked.
    NowLine = inserted.recordIndex - nowPage1InAll;
    makeSegmentCurrent(inserted.recordIndex, segmentStart(inserted.recordIndex), SongDo);
}

double Form1::recordValue(int index) const
{
    return tutorialSegments().point(index);
}
