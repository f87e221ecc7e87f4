/*
 * Builds the help on remotes from the key and button tables, so a changed key shows up without
 * editing the texts. clickerRows() and gamepadRows() turn the tables into pairs of strings.
 * lines() sets such pairs in columns for the full text, and oneLine() joins them for the
 * paragraph.
 */
#include "remote/remotes_help.h"

#include <QCoreApplication>
#include <QStringList>

#include <utility>
#include <vector>

#include "input/command_keys.h"
#include "remote/gamepad_mapping.h"
#include "remote/mpris_values.h"

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

// "PageDown" and "下一段落", one row for each clicker key.
Rows clickerRows()
{
    Rows rows;
    for (const ClickerKey& key : clickerKeys())
        rows.emplace_back(keyName(key.key), keysName(*key.row));
    return rows;
}

// "start" and "F5 (暂停/播放)", one row for each button the default mapping uses.
Rows gamepadRows()
{
    Rows rows;
    // The mapping is a std::map, so the rows come sorted by button name. They show the defaults,
    // not the learner's changes.
    for (const auto& [button, key] : defaultGamepadMapping()) {
        QString sends = keyCombinationName(key);
        // The whole combination is compared, modifiers included, so Shift+F5 would not get the
        // command of F5. A key without a clicker row is shown bare.
        for (const ClickerKey& clicker : clickerKeys())
            if (QKeyCombination(clicker.key) == key) sends += " (" + keysName(*clicker.row) + ")";
        rows.emplace_back(button, sends);
    }
    return rows;
}

QString lines(const Rows& rows, int width, const QString& between)
{
    QString text;
    // Padding never cuts: a name longer than width pushes its own row to the right. With width 14,
    // "leftshoulder" has 12 letters and gets 2 spaces.
    for (const auto& [left, right] : rows)
        text += "  " + left.leftJustified(width) + between + right + "\n";
    return text;
}

QString oneLine(const Rows& rows, const QString& between)
{
    QStringList items;
    for (const auto& [left, right] : rows) items << left + between + right;
    return items.join(QCoreApplication::translate("Remotes", "，"));
}

}  // namespace

QString remotesHelpText()
{
    return QCoreApplication::translate("Remotes",
                                       "遥控\n\n"
                                       "翻页笔（演示遥控器），不必打开键盘控制模式：\n")
        + lines(clickerRows(), 10, QString())
        + QCoreApplication::translate(
               "Remotes",
               "\n手柄：每个按键发出一个键盘按键；方向键、回车和 ESC 在键盘控制模式下"
               "输入箭头命令。可在程序目录的 gamepad.ini 里修改，默认：\n")
        + lines(gamepadRows(), 14, "→ ")
        + QCoreApplication::translate(
               "Remotes",
               "\n媒体键、手机（KDE Connect、GSConnect）和桌面的播放控制，经会话总线上的 ")
        + kMprisServiceName
        + QCoreApplication::translate(
               "Remotes",
               "（MPRIS 2）：\n"
               "  下一首/上一首：教程里是下一段落/上一段落，文件夹列表里是下一个/上一个文件，"
               "其它时候跳后/跳前 5 秒\n"
               "  播放、暂停、停止、跳转、速度、音量，循环是复读模式\n");
}

QString remotesHelpParagraph()
{
    return QCoreApplication::translate("Remotes", "BRBR遥控：翻页笔 ") + oneLine(clickerRows(), " ")
        + QCoreApplication::translate("Remotes", "；手柄 ") + oneLine(gamepadRows(), "→")
        + QCoreApplication::translate("Remotes", "；媒体键和手机的下一首/上一首在教程里切换段落。");
}
