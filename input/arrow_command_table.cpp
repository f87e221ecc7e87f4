/*
 * Ties each arrow sequence to its label and the Form1 method it runs, in one ordered table. The
 * text list of entries and the lookup from a method back to its arrows both walk these rows, so a
 * changed row changes both.
 */
#include "input/arrow_command_table.h"

#include <QStringList>

#include "app/main_window.h"

namespace {

using F = Form1;

constexpr int kNameWidth = 8;

// The order here is the order of the entries in the built list. A trailing true marks a row that
// needs a tutorial.
const ArrowCommandRow kRows[] = {
    {u"箭头命令说明", u"↑", &F::qreadme_Click},
    {u"去掉顶图/恢复", u"↓", &F::jjmode_Click},
    {u"窗口恢复", u"←", &F::fdgdfsdasa_Click},
    {u"上一个段落", u"↑↑", &F::P1_Click},
    {u"下一个段落", u"↓↓", &F::P4_Click},
    {u"复读模式", u"↑↓", &F::partreplay_Click},
    {u"音量最小", u"←←", &F::val000_Click},
    {u"音量最大", u"→→", &F::val100_Click},
    {u"窗口最大化", u"←→", &F::dgsdgkk_Click},
    {u"全屏播放", u"←←→→", &F::fullscr_Click},
    {u"停止播放", u"←←←", &F::P3_Click},
    {u"上一个文件", u"↑↑↑", &F::backsong_Click},
    {u"下一个文件", u"↓↓↓", &F::nextsong_Click},
    {u"播放速度减慢", u"↑←←", &F::lownum_Click},
    {u"播放速度增加", u"↑→→", &F::addspeednum_Click},
    {u"慢速/正常播放", u"↑←→", &F::lowspeed40_Click},
    {u"整理内存", u"↑↑↑↑", &F::sdfasdffs_Click},
    {u"清理垃圾", u"↑↑↓↓", &F::sxsdfsd_Click},
    {u"重启电脑", u"↓↓↓↑", &F::efgdssd_Click},
    {u"关闭电脑", u"↓↓↓↓", &F::sdfsdfsf_Click},
    {u"添加段落", u"↑↓↑↓", &F::addpart_Click, true},
    {u"窗口最小化", u"←→↓↓", &F::sfdasgf_Click},
    {u"播放媒体列表", u"↓→→→", &F::gsdgosdfadg_Click},
    {u"打开文件夹", u"↓→→→→", &F::openfold_Click},
    {u"打开媒体文件", u"↓↓→→→", &F::openfile1_Click},
    {u"退出", u"↓↓↓↓↓", &F::exitm_Click},
};

} // namespace

std::span<const ArrowCommandRow> arrowCommandTable()
{
    return kRows;
}

QString buildKeyOrderList()
{
    // Padding gives short names a fixed width: 退出 gets six dots and becomes "退出......:↓↓↓↓↓".
    QStringList entries;
    for (const ArrowCommandRow& row : kRows)
        entries << QString::fromUtf16(row.label).leftJustified(kNameWidth, '.') + ":"
                       + QString::fromUtf16(row.sequence);
    return entries.join('|');
}

QString arrowSequenceOf(void (Form1::*run)())
{
    // The first row with this method wins; a method in no row gives an empty string.
    for (const ArrowCommandRow& row : kRows)
        if (row.run == run) return QString::fromUtf16(row.sequence);
    return {};
}
