/*
 * Checks the arrow-key command list as text and then the lookup over it. Both tests build the list
 * with buildKeyOrderList; the first splits it into its entries, the second hands it whole to
 * findArrowCommand with a typed sequence.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "input/arrow_commands.h"
#include "input/command_table.h"
#include "qstring_printer.h"

namespace {

TEST(KeyOrderList, HoldsTwentySixEntriesOfFixedWidthNamesAndDistinctSequences)
{
    const QString list = buildKeyOrderList();
    EXPECT_FALSE(list.startsWith('|'));
    EXPECT_FALSE(list.endsWith('|'));
    const QStringList entries = list.split('|');
    // split keeps empty parts, so a doubled | inside the list would also break this count.
    ASSERT_EQ(entries.size(), int(kArrowCommands.size()));
    QSet<QString> sequences;
    for (const QString& entry : entries) {
        // The name fills places 0 to 7, dots included, as 退出 with six dots does, so the sequence
        // starts at 9.
        EXPECT_EQ(entry.indexOf(':'), 8) << entry.toStdString();
        const QString sequence = entry.mid(9);
        EXPECT_FALSE(sequence.isEmpty()) << entry.toStdString();
        for (QChar arrow : sequence)
            EXPECT_TRUE(QString("↑↓←→").contains(arrow)) << entry.toStdString();
        sequences << sequence;
    }
    // The set drops duplicates, so the sizes agree only if no two commands share a sequence.
    EXPECT_EQ(sequences.size(), int(kArrowCommands.size()));
}

TEST(FindArrowCommand, MatchesAWholeSequenceAndCutsTheNameWithItsDots)
{
    struct Case {
        const char* sequence;
        int index;  // -1: not in the table
        const char* name;
    };
    // The misses include an empty sequence and a lone →, which only begins →→.
    const Case cases[] = {
        {"↑", 0, "箭头命令说明.."},
        {"↑↑", 3, "上一个段落..."},
        {"→→", 7, "音量最大...."},  // not the end of ↑→→
        {"↑→→", 14, "播放速度增加.."},
        {"↑↓↑↓", 20, "添加段落...."},
        {"↓→→→→", 23, "打开文件夹..."},
        {"↓↓↓↓↓", 25, "退出......"},
        {"", -1, ""},
        {"↑↑↑↑↑", -1, ""},
        {"←→↑↓←→↑↓", -1, ""},
        {"→", -1, ""},
    };
    const QString list = buildKeyOrderList();
    for (const Case& c : cases) {
        const auto found = findArrowCommand(list, QString::fromUtf8(c.sequence));
        if (c.index < 0) {
            EXPECT_FALSE(found) << c.sequence;
            continue;
        }
        // Ends the test on a miss, since found is dereferenced next.
        ASSERT_TRUE(found) << c.sequence;
        EXPECT_EQ(found->index, c.index) << c.sequence;
        EXPECT_EQ(found->name, QString::fromUtf8(c.name));
    }
}

}  // namespace
