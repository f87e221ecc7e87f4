#include "input/arrow_commands.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "input/arrow_command_table.h"
#include "input/key_codes.h"

namespace {

constexpr int kNameWidth = 8;

static_assert(std::all_of(kArrowCommands.begin(), kArrowCommands.end(),
                          [](const ArrowCommandRow& row) {
                              return row.arrows.size() < std::size_t(kLongestPendingSequence);
                          }),
              "every command can be typed within the pending sequence's bound");

QString echo(const QString& keyorder, const std::optional<ArrowCommand>& found, const QString& open,
             const QString& close)
{
    if (!found)
        return QCoreApplication::translate("ArrowCommands", "箭头命令:") + keyorder
            + QCoreApplication::translate("ArrowCommands", " (ESC键/退格键/DEL键 删除命令)");
    return QCoreApplication::translate("ArrowCommands", "箭头命令:") + keyorder + " " + open
        + shownArrowCommandName(*found) + close
        + QCoreApplication::translate("ArrowCommands", " (回车确认，ESC键/退格键/DEL键 删除命令)");
}

}  // namespace

QString buildKeyOrderList()
{
    QStringList entries;
    for (const ArrowCommandRow& row : kArrowCommands)
        entries << QString::fromUtf8(row.label).leftJustified(kNameWidth, '.') + ':'
                + QStringView(row.arrows).toString();
    return entries.join('|');
}

QString shownArrowCommandName(const ArrowCommand& found)
{
    if (found.index < 0 || found.index >= int(kArrowCommands.size())) return found.name;
    const ArrowCommandRow& row = kArrowCommands[size_t(found.index)];
    const QString shown = row.tool ? practiceToolName(row.tool->tool)
                                   : QCoreApplication::translate("ArrowCommands", row.label);
    return shown == QString::fromUtf8(row.label) ? found.name : shown;
}

QString arrowsOf(PracticeTool tool)
{
    for (const ArrowCommandRow& row : kArrowCommands)
        if (row.tool && row.tool->tool == tool) return QStringView(row.arrows).toString();
    return {};
}

std::optional<ArrowCommand> findArrowCommand(const QString& keyorderlist, const QString& sequence)
{
    const QString table = keyorderlist + "|";
    const qsizetype at = table.indexOf(":" + sequence + "|");
    if (at < 0) return std::nullopt;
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
        keyorder.clear();
        step.panel = found ? QCoreApplication::translate("ArrowCommands", "已执行箭头命令:")
                + shownArrowCommandName(*found)
                           : QCoreApplication::translate("ArrowCommands",
                                                         "未知的命令，已清除命令，回车是暂停/播放");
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
        keyorder.chop(1);
        if (keyorder.isEmpty()) {
            step.panel =
                QCoreApplication::translate("ArrowCommands", "已清除命令，回车是暂停/播放");
            step.enableIdleTimer = true;
        } else {
            step.panel = echo(keyorder, findArrowCommand(keyorderlist, keyorder), "[", "]");
        }
    }
    return step;
}
