// Form1 bodies: inserting, editing and deleting segment points.
#include <cmath>

#include "app/click_label.h"
#include "app/main_window.h"
#include "app/user_dialogs.h"
#include "app/window_layout.h"
#include "playback/media_player.h"
#include "segments/annotation_format.h"
#include "segments/record_edits.h"
#include "segments/value_editor.h"

namespace {

const char* const kTitle = QT_TRANSLATE_NOOP("Form1", "系统提示 ...");

bool sameToHundredths(double a, double b)
{
    return std::nearbyint(a * 100) == std::nearbyint(b * 100);
}

}  // namespace

void Form1::addpart_Click()
{
    SongDo = player.currentPosition();
    if (nowPlayNow.isEmpty()) nowPlayNow = "/0";
    if (!ismv) return;
    // Once the tutorial has ended or stopped, its player holds no media and its points are put
    // away with the list: there is no position to insert at, nor points to insert among.
    if (!isplaying) {
        showMessage(tr("系统提示：播放已结束或停止，没有插入段落的位置；请先播放教程，"
                       "到要分段的地方再插入段落。"));
        return;
    }

    // A second press at the point just inserted is the learner carrying on.
    if (sameToHundredths(recordSeconds(nowPlayNow).value_or(0), SongDo)) {
        if (!P2->isHidden())
            playnum_Click();
        else
            pausenum_Click();
        return;
    }

    pausenum_Click();
    QString question = tr("系统提示：您确定要添加段落点？(") + numberText(SongDo) + ")";
    if (allcline < 0)
        question += nowtxtBackupDue
            ? tr("\n段落文件里还没有段落，插入会改写整个文件，原文件先备份为 .bak 文件。")
            : tr("\n段落文件里还没有段落，插入会改写整个文件。");
    if (!dialogs.confirm(tr(kTitle), question, UserDialogs::EnterMeans::Ok)) return;
    if (!isplaying) return;
    if (P6->isHidden()) P62_Click();
    addpart->setEnabled(false);
    if (SongDo == 0) return;
    const int recordsBefore = allcline;
    double at = SongDo;
    AddPart2txt(at);
    FlashRL();
    // A refused insert has already told the learner why.
    if (allcline != recordsBefore)
        showMessage(tr("插入了段落时间点(已暂停):") + numberText(SongDo));
}

void Form1::editpart_Click()
{
    const QList<int> selected = selectedRows();
    if (selected.size() != 1) return;
    if (P2->isHidden()) pausenum_Click();

    Form2 editor(selected.first(), leftlist[selected.first()]->text(), dialogs, this);
    connect(&editor, &Form2::valueSubmitted, this, [this](int row, double seconds) {
        const QString record = recordOfRow(leftlist[row]->text());
        const std::optional<QString> edited = rewriteAnnotation([&](const QString& records) {
            return holdsRecords(records, {record})
                ? std::optional(withRecordValue(records, record, seconds))
                : std::nullopt;
        });
        if (edited) setNowtxt(*edited);
        FlashRL();
    });
    dialogs.runModal(editor);
}

void Form1::delpart_Click()
{
    pausenum_Click();
    if (!dialogs.confirm(tr(kTitle),
                         tr("系统提示：您确定要删除选中的项目？(如果是段落，删除成功后播放将停止)"),
                         UserDialogs::EnterMeans::Cancel)) {
        playnum_Click();
        return;
    }
    QStringList captions;
    for (int row : selectedRows()) captions << leftlist[row]->text();

    if (!ismv) {
        if (captions.isEmpty()) return;
        allfilelist = withoutEntries(allfilelist, captions);
        FlashRL();
        return;
    }
    if (!nowtxt().contains(':')) return;
    if (captions.isEmpty()) {
        dialogs.inform(tr(kTitle),
                       tr("系统提示：未删除任何数据，要删除选定的段落请先在右边段落列表单击想删除的"
                          "时间点，按住CTRL再点可多选。"));
        return;
    }
    QStringList records;
    for (const QString& caption : captions) records << recordOfRow(caption);
    const std::optional<QString> kept = rewriteAnnotation([&](const QString& now) {
        return holdsRecords(now, records) ? std::optional(withoutRecords(now, records))
                                          : std::nullopt;
    });
    // Nothing was deleted: the list still shows what the file holds.
    if (!kept) return;
    setNowtxt(*kept);
    // Stop resets the list, the record count and the repeat state.
    P3_Click();
}

void Form1::alldelpart_Click()
{
    pausenum_Click();
    if (!dialogs.confirm(
            tr(kTitle),
            tr("系统提示：您确定要删除全部的项目？(若删除的是段落，删除成功后播放将停止，"
               "请按播放键重新播放)"),
            UserDialogs::EnterMeans::Cancel)) {
        playnum_Click();
        return;
    }
    if (!ismv) {
        clearRL();
        allfilelist.clear();
        openfoldpath.clear();
        gsdgosdfadg->setEnabled(false);
        P3_Click();
        return;
    }
    if (!rewriteAnnotation([](const QString&) { return std::optional(QString()); })) return;
    clearRL();
    setNowtxt(QString());
    // What played runs on to its end, as a stretch no point numbers.
    setCurrentSegment(0, NowLine1, NowLine2);
    allcline = -1;
    nowPage1InAll = -1;
    nowPlayNow = "/0";
}
