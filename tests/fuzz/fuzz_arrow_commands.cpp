// The arrow-command recognizer of keyboard-control mode, fed any key codes.
// Input: a series of key codes, one byte each, or four bytes after a byte 0xFF.
//
// Besides not crashing: the pending sequence holds only arrows and follows the keys, the echo
// always shows exactly that sequence and the table's name for it, and Enter runs exactly the
// command whose sequence was typed.
#include <QHash>
#include <QStringList>

#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "input/arrow_commands.h"
#include "input/command_table.h"
#include "input/key_codes.h"

namespace {

struct Entry {
    int index;
    QString name;
};

// The table read on its own terms: entries joined by "|", each a name, ":" and its sequence.
QHash<QString, Entry> entriesBySequence(const QString& keyorderlist)
{
    QHash<QString, Entry> entries;
    const QStringList items = keyorderlist.split(u'|');
    FUZZ_CHECK(items.size() == int(kArrowCommands.size()));
    for (int i = 0; i < items.size(); ++i) {
        const qsizetype colon = items[i].lastIndexOf(u':');
        FUZZ_CHECK(colon == 8);
        FUZZ_CHECK(!entries.contains(items[i].mid(colon + 1)));
        entries.insert(items[i].mid(colon + 1), Entry{i, items[i].left(colon)});
    }
    return entries;
}

bool onlyArrows(const QString& keyorder)
{
    for (QChar c : keyorder)
        if (c != u'↑' && c != u'↓' && c != u'←' && c != u'→') return false;
    return true;
}

// The echo of a pending sequence: "箭头命令:" + sequence, then the name in brackets when the
// sequence is a command's.
void checkEcho(const QString& panel, const QString& keyorder, const QHash<QString, Entry>& table,
               const QString& open, const QString& close)
{
    const QString head = QStringLiteral("箭头命令:") + keyorder + u' ';
    FUZZ_CHECK(panel.startsWith(head));
    const QString rest = panel.mid(head.size());
    const auto found = table.find(keyorder);
    if (found == table.end()) {
        FUZZ_CHECK(rest == QStringLiteral("(ESC键/退格键/DEL键 删除命令)"));
    } else {
        FUZZ_CHECK(rest
                   == open + found->name + close
                       + QStringLiteral(" (回车确认，ESC键/退格键/DEL键 删除命令)"));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString keyorderlist = buildKeyOrderList();
    static const QHash<QString, Entry> table = entriesBySequence(keyorderlist);

    QString keyorder;
    for (std::size_t at = 0; at < size;) {
        int keyCode = data[at++];
        if (keyCode == 0xFF && at + sizeof(int) <= size) {
            std::memcpy(&keyCode, data + at, sizeof(int));
            at += sizeof(int);
        }
        const QString before = keyorder;
        const ArrowStep step = arrowCommandStep(keyorder, keyorderlist, keyCode);
        FUZZ_CHECK(onlyArrows(keyorder));

        if (const std::optional<QChar> arrow = arrowForKey(keyCode)) {
            FUZZ_CHECK(keyorder
                       == (before.size() < kLongestPendingSequence ? before + *arrow : before));
            FUZZ_CHECK(step.panel.has_value());
            checkEcho(*step.panel, keyorder, table, QStringLiteral("【"), QStringLiteral("】"));
            FUZZ_CHECK(!step.command && !step.playPause && step.holdIdleTimer
                       && !step.enableIdleTimer);
        } else if (keyCode == Vk::Enter) {
            FUZZ_CHECK(keyorder.isEmpty());
            FUZZ_CHECK(step.playPause == before.isEmpty());
            const auto found = table.find(before);
            if (found == table.end()) {
                FUZZ_CHECK(!step.command);
            } else {
                FUZZ_CHECK(step.command == found->index);
                FUZZ_CHECK(step.panel == QStringLiteral("已执行箭头命令:") + found->name);
            }
        } else if (keyCode == Vk::Backspace || keyCode == Vk::Delete || keyCode == Vk::Esc) {
            FUZZ_CHECK(keyorder == before.left(before.size() - 1));
            FUZZ_CHECK(!step.command && !step.playPause);
            if (!keyorder.isEmpty()) {
                FUZZ_CHECK(step.panel.has_value());
                checkEcho(*step.panel, keyorder, table, QStringLiteral("["), QStringLiteral("]"));
            }
        } else {
            FUZZ_CHECK(keyorder == before);
            FUZZ_CHECK(!step.panel && !step.command && !step.playPause && !step.holdIdleTimer
                       && !step.enableIdleTimer);
        }
    }
    return 0;
}
