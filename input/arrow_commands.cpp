/*
 * Turns arrow key presses into commands. The built-in entries are joined into one string, which
 * the caller hands back with each key. Arrows collect in the caller's keyorder, and each change
 * looks the whole sequence up again for the panel text. Only Enter puts a command index in the
 * returned step; acting on the step is left to the caller.
 */
#include "input/arrow_commands.h"

#include <QStringList>

#include "input/key_codes.h"

namespace {

// A row's position is the index reported for its command, so moving a row changes what its arrows
// trigger.
const char16_t* const kEntries[kArrowCommandCount] = {
    u"箭头命令说明..:↑",
    u"去掉顶图/恢复.:↓",
    u"窗口恢复....:←",
    u"上一个段落...:↑↑",
    u"下一个段落...:↓↓",
    u"复读模式....:↑↓",
    u"音量最小....:←←",
    u"音量最大....:→→",
    u"窗口最大化...:←→",
    u"全屏播放....:←←→→",
    u"停止播放....:←←←",
    u"上一个文件...:↑↑↑",
    u"下一个文件...:↓↓↓",
    u"播放速度减慢..:↑←←",
    u"播放速度增加..:↑→→",
    u"慢速/正常播放.:↑←→",
    u"整理内存....:↑↑↑↑",
    u"清理垃圾....:↑↑↓↓",
    u"重启电脑....:↓↓↓↑",
    u"关闭电脑....:↓↓↓↓",
    u"添加段落....:↑↓↑↓",
    u"窗口最小化...:←→↓↓",
    u"播放媒体列表..:↓→→→",
    u"打开文件夹...:↓→→→→",
    u"打开媒体文件..:↓↓→→→",
    u"退出......:↓↓↓↓↓",
};

// Dots pad each name to this width, since the lookup cuts the name out by counting back from the
// colon.
constexpr int kNameWidth = 8;

QString echo(const QString& keyorder, const std::optional<ArrowCommand>& found,
             const QString& open, const QString& close)
{
    if (!found) return "箭头命令:" + keyorder + " (ESC键/退格键/DEL键 删除命令)";
    return "箭头命令:" + keyorder + " " + open + found->name + close +
           " (回车确认，ESC键/退格键/DEL键 删除命令)";
}

} // namespace

QString buildKeyOrderList()
{
    QStringList entries;
    for (const char16_t* entry : kEntries) entries << QString::fromUtf16(entry);
    return entries.join('|');
}

std::optional<ArrowCommand> findArrowCommand(const QString& keyorderlist, const QString& sequence)
{
    // The added bar lets the last entry match like the others.
    const QString table = keyorderlist + "|";
    // Colon and bar pin both ends, so ↓ cannot match inside ↑↓.
    const qsizetype at = table.indexOf(":" + sequence + "|");
    if (at < 0) return std::nullopt;
    // The bars before the match give the index: ↑↑ has three ahead of it, so 3.
    return ArrowCommand{int(table.left(at).count('|')), table.mid(at - kNameWidth, kNameWidth)};
}

std::optional<QChar> arrowForKey(int keyCode)
{
    switch (keyCode) {
    case Vk::Up: return QChar(u'↑');
    case Vk::Down: return QChar(u'↓');
    case Vk::Left: return QChar(u'←');
    case Vk::Right: return QChar(u'→');
    default: return std::nullopt;
    }
}

ArrowStep arrowCommandStep(QString& keyorder, const QString& keyorderlist, int keyCode)
{
    ArrowStep step;
    if (const auto arrow = arrowForKey(keyCode)) {
        step.holdIdleTimer = true;
        // At the limit a further arrow is dropped, yet the panel is still refreshed.
        if (keyorder.size() < kLongestPendingSequence) keyorder += *arrow;
        step.panel = echo(keyorder, findArrowCommand(keyorderlist, keyorder), "【", "】");
        return step;
    }
    if (keyCode == Vk::Enter) {
        if (keyorder.isEmpty()) {
            step.playPause = true;
            return step;
        }
        const auto found = findArrowCommand(keyorderlist, keyorder);
        // Cleared even when nothing matched, so the next Enter means play/pause.
        keyorder.clear();
        step.panel = found ? "已执行箭头命令:" + found->name
                           : QString("未知的命令，已清除命令，回车是暂停/播放");
        if (found) step.command = found->index;
        step.enableIdleTimer = true;
        return step;
    }
    if (keyCode == Vk::Backspace || keyCode == Vk::Delete || keyCode == Vk::Esc) {
        step.holdIdleTimer = true;
        if (keyorder.isEmpty()) {
            step.enableIdleTimer = true;
            return step;
        }
        // Each of the three keys removes just the last arrow: ↑↓ becomes ↑, itself a command.
        keyorder.chop(1);
        if (keyorder.isEmpty()) {
            step.panel = "已清除命令，回车是暂停/播放";
            step.enableIdleTimer = true;
        } else {
            step.panel = echo(keyorder, findArrowCommand(keyorderlist, keyorder), "[", "]");
        }
    }
    return step;
}
