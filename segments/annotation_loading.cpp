/*
 * Loads the annotation file that belongs to the media in nowplayfile into the form's record state.
 * ismv starts out true and goes false when there is no file or when refuseAnnotation turns it
 * down; nowtxtWritable ends up with the same value, so a refused file is not marked writable.
 */
#include <QFile>
#include <QFileInfo>

#include "app/click_label.h"
#include "app/main_window.h"
#include "segments/annotation_codec.h"
#include "segments/annotation_format.h"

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
        const DecodedAnnotation decoded = decodeAnnotation(file.readAll());
        if (!decoded.ok) {
            refuseAnnotation("系统提示：段落文件的编码无法识别，本次只播放视频，不会改写该文件。");
            return;
        }
        // Line ends must be made uniform first, because loadRecords splits at CR LF only.
        text = splitIntoCrLfLines(decoded.text);
        nowtxtEncoding = decoded.encoding;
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

    // Without a file the text is empty, which gives no records and an allcline of -1, so those of
    // an earlier tutorial are replaced.
    const LoadedRecords records = loadRecords(text);
    if (records.tooManyRecords) {
        refuseAnnotation("系统提示：段落文件的段落太多（超过 32768 个），本次只播放视频，不会改写该文件。");
        return;
    }
    nowtxt = records.nowtxt;
    allcline = records.allcline;
    if (records.allcline >= 0) {
        nowPlayNow = records.nowPlayNow;
        NowLine2 = records.NowLine2;
    }
    NowLine1 = 0;
    nowtxtWritable = ismv;
}

void Form1::refuseAnnotation(const QString& why)
{
    // The video still plays, as ordinary media; the file is left exactly as it is.
    ismv = false;
    // Records of an earlier tutorial must not stay behind.
    nowtxt.clear();
    allcline = -1;
    nowtxtWritable = false;
    showMessage(why);
}
