/*
 * Builds the help on remote controls in two forms, a multi-line text and a single paragraph. Both
 * take their clicker and gamepad rows from remoteKeys() and defaultGamepadMapping() at each call,
 * so a key changed in those tables shows up in both without an edit here. lines() or oneLine()
 * then sets the rows as text. The wording on media keys is written by hand, so it has to be kept
 * in step with what those keys do.
 */
#include "remote/remotes_help.h"

#include <QStringList>

#include <utility>
#include <vector>

#include "remote/gamepad_mapping.h"
#include "remote/mpris_values.h"
#include "remote/remote_keys.h"

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

// "PageDown" and "下一段落", one row for each clicker key.
Rows clickerRows()
{
    Rows rows;
    for (const RemoteKey& entry : remoteKeys())
        rows.emplace_back(keyCombinationName(QKeyCombination(entry.key)),
                          remoteCommandName(entry.command));
    return rows;
}

// "start" and "F5 (暂停/播放)", one row for each button the default mapping uses.
Rows gamepadRows()
{
    Rows rows;
    for (const auto& [button, key] : defaultGamepadMapping()) {
        QString sends = keyCombinationName(key);
        // A button whose key is not among the clicker's keys keeps the bare key name, with no
        // command in brackets.
        for (const RemoteKey& entry : remoteKeys())
            if (QKeyCombination(entry.key) == key) sends += " (" + remoteCommandName(entry.command) + ")";
        rows.emplace_back(button, sends);
    }
    return rows;
}

// Padding counts characters and does not cut: at width 10 "PageDown" gets two spaces, while a name
// of ten or more would touch the right column when `between` is empty.
QString lines(const Rows& rows, int width, const QString& between)
{
    QString text;
    for (const auto& [left, right] : rows) text += "  " + left.leftJustified(width) + between + right + "\n";
    return text;
}

QString oneLine(const Rows& rows, const QString& between)
{
    QStringList items;
    for (const auto& [left, right] : rows) items << left + between + right;
    return items.join(QString::fromUtf16(u"，"));
}

} // namespace

QString remotesHelpText()
{
    return QString::fromUtf16(u"遥控\n\n"
                              u"翻页笔（演示遥控器），不必打开键盘控制模式：\n") +
           lines(clickerRows(), 10, QString()) +
           QString::fromUtf16(u"\n手柄：每个按键发出一个键盘按键；方向键、回车和 ESC 在键盘控制模式下"
                              u"输入箭头命令。可在程序目录的 gamepad.ini 里修改，默认：\n") +
           lines(gamepadRows(), 14, "→ ") +
           QString::fromUtf16(u"\n媒体键、手机（KDE Connect、GSConnect）和桌面的播放控制，经会话总线上的 ") +
           kMprisServiceName +
           QString::fromUtf16(u"（MPRIS 2）：\n"
                              u"  下一首/上一首：教程里是下一段落/上一段落，文件夹列表里是下一个/上一个文件，"
                              u"其它时候跳后/跳前 5 秒\n"
                              u"  播放、暂停、停止、跳转、速度、音量\n");
}

QString remotesHelpParagraph()
{
    return QString::fromUtf16(u"BRBR遥控：翻页笔 ") + oneLine(clickerRows(), " ") +
           QString::fromUtf16(u"；手柄 ") + oneLine(gamepadRows(), "→") +
           QString::fromUtf16(u"；媒体键和手机的下一首/上一首在教程里切换段落。");
}
