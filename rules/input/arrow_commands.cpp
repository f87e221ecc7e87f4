/*
 * Recognises commands typed as arrow sequences and words the panel text that echoes them.
 * buildKeyOrderList flattens the command rows into one string; findArrowCommand searches that
 * string and returns the entry's position, which later serves as an index into kArrowCommands, so
 * the string must keep the rows' order. arrowCommandStep edits the caller's pending sequence and
 * reports what to do, leaving the command itself to the caller.
 */
#include "input/arrow_commands.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "input/command_table.h"
#include "input/key_codes.h"

namespace {

constexpr int kNameWidth = 8;

// Strictly shorter, so a pending sequence that has reached the bound, where further arrows are
// dropped, can never match a command.
static_assert(std::all_of(kArrowCommands.begin(), kArrowCommands.end(),
                          [](const CommandRow* row) {
                              return row->arrows.sequence.size()
                                  < std::size_t(kLongestPendingSequence);
                          }),
              "every command can be typed within the pending sequence's bound");

// The name as written, the tool's for a practice tool's row.
const char* labelOf(const CommandRow& row)
{
    return row.tool ? practiceToolRow(*row.tool).label : row.arrows.label;
}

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
    // leftJustified pads but does not cut: a two-character name gets six dots, while one longer
    // than eight would lose its beginning in findArrowCommand.
    for (const CommandRow* row : kArrowCommands)
        entries << QString::fromUtf8(labelOf(*row)).leftJustified(kNameWidth, '.') + ':'
                + QStringView(row->arrows.sequence).toString();
    return entries.join('|');
}

QString shownArrowCommandName(const ArrowCommand& found)
{
    if (found.index < 0 || found.index >= int(kArrowCommands.size())) return found.name;
    const CommandRow& row = *kArrowCommands[size_t(found.index)];
    const QString shown = row.tool ? practiceToolName(*row.tool)
                                   : QCoreApplication::translate("ArrowCommands", row.arrows.label);
    // A text equal to the label means no translation applied, so the dotted name from the table is
    // shown.
    return shown == QString::fromUtf8(labelOf(row)) ? found.name : shown;
}

QString arrowsOf(PracticeTool tool)
{
    for (const CommandRow* row : kArrowCommands)
        if (row->tool == tool) return QStringView(row->arrows.sequence).toString();
    return {};
}

std::optional<ArrowCommand> findArrowCommand(const QString& keyorderlist, const QString& sequence)
{
    // The ":" before and "|" after force a whole match, so "↑" is not found inside "↑↑"; the added
    // "|" lets the last entry match as well. Three "|" before the match mean index 3. Taking the
    // name relies on at least eight characters standing before the ":".
    const QString table = keyorderlist + "|";
    const qsizetype at = table.indexOf(":" + sequence + "|");
    if (at < 0) return std::nullopt;
    return ArrowCommand{int(table.left(at).count('|')), table.mid(at - kNameWidth, kNameWidth)};
}

std::optional<QChar> arrowForKey(int keyCode)
{
    for (const ArrowKey& key : kArrowKeys)
        if (key.arrow && virtualKeyCode(key.key, {}) == keyCode) return QChar(key.arrow);
    return std::nullopt;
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
        // Cleared after the lookup that needs it, and for an unknown sequence too, so the next one
        // starts empty.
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
        // With nothing left to delete, both timer flags are set; the caller holds first and
        // enables last, so the timer ends up enabled. While arrows remain, it stays held.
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
