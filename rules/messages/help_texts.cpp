/*
 * Builds the texts of the help viewer, translated when they are asked for. The key lists are not
 * typed out here: shortcutLines() and otherKeysParagraph() read them from the command table, so a
 * key changed there shows up in the help too. kShortcutList decides which commands get a designed
 * line and in what order, and otherKeysParagraph() gathers what that list leaves out.
 * arrowCommandHelpText() puts both under the arrow commands, while the remaining functions return
 * mostly fixed prose.
 */
#include "messages/help_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "input/arrow_commands.h"
#include "input/command_keys.h"
#include "input/command_table.h"
#include "playback/media_formats.h"
#include "remote/remotes_help.h"

namespace {

using enum Command;

// The designed list of shortcuts, in its order; the keyboard help names its first six.
constexpr std::array kShortcutList{playPause, addspeednum, lownum,    lowspeed40, partreplay,
                                   fullscr,   alllist,     openfile1, exitm,      valadd,
                                   valjjj,    fgsdfaf,     addpart,   delpart,    fhfdhghjhfds,
                                   sdfasdffs, dghdffsadsf};
constexpr std::size_t kKeyboardHelpLines = 6;

// Ties the list to the table at compile time: a row with a `what` must occur exactly once in
// kShortcutList, a row without one not at all. Giving a command a shortcut line without listing it
// here, or listing it twice, stops the build. otherKeysParagraph() relies on this when it skips
// rows that have a line.
static_assert(std::all_of(kCommands.begin(), kCommands.end(),
                          [](const CommandRow& row) {
                              return std::count(kShortcutList.begin(), kShortcutList.end(), row.id)
                                  == (row.shortcutLine.what ? 1 : 0);
                          }),
              "the shortcut list holds every row with a line of it, once");

// Shared by the designed list and the paragraph of other keys, so that both look alike in the
// viewer.
QString helpLine(const QString& what, const QString& key)
{
    return what + QString::fromUtf16(u" ……………… ") + key;
}

// The first `count` lines of the designed shortcut list, joined by `between`.
QString shortcutLines(std::size_t count, const QString& between)
{
    // Indexes kShortcutList without a bound check, so `count` may be at most its size; the callers
    // pass 6 and the full size.
    QStringList lines;
    for (std::size_t at = 0; at < count; ++at) {
        const ShortcutLine& line = commandRow(kShortcutList[at]).shortcutLine;
        lines << helpLine(QCoreApplication::translate("KeyHelp", line.what),
                          QCoreApplication::translate("KeyHelp", line.key));
    }
    return lines.join(between);
}

// Every key the window answers that the designed shortcut list leaves out, written as that list
// writes its rows: each row's shortcut and own key where it has no line there, then the Ctrl
// keys in the key handler's order, and the clicker's keys.
QString otherKeysParagraph()
{
    std::vector<std::pair<QString, QString>> rows;  // what it does, and the key
    for (const CommandRow& row : kCommands) {
        // One row can add two entries, its shortcut and its own key, each on a line with the same
        // name. A value-initialised Qt::Key, which is 0, stands for no key.
        if (row.shortcutLine.what) continue;
        if (!row.shortcut.empty()) rows.emplace_back(keysName(row), shortcutText(row));
        if (row.key != Qt::Key{}) rows.emplace_back(keysName(row), keyName(row.key));
    }
    for (const Command command : kCtrlKeyOrder) {
        const CommandRow& row = commandRow(command);
        if (!row.shortcutLine.what) rows.emplace_back(keysName(row), ctrlKeyName(row.ctrlKey));
    }
    // Unlike the two loops above, this one does not test shortcutLine, so a command already in the
    // designed list still gets a line for its clicker key.
    for (const ClickerKey& key : clickerKeys())
        rows.emplace_back(keysName(*key.row), keyName(key.key));
    QString text = QCoreApplication::translate("Help", "其它按键：");
    for (const auto& [what, key] : rows) text += "BRBR" + helpLine(what, key);
    return text + "BRBR";
}

}  // namespace

QString keyboardHelpText()
{
    return QCoreApplication::translate(
               "Help",
               "键盘控制格式：BR"
               "   为方便学习，在保持窗口激活的情况下，键盘上有很多键都能直接控制程序的某些功能，"
               "或者用箭头键及回车执行功能操作，"
               "ESC关闭本窗口后按←→↑↓←→↑↓回车显示箭头命令说明。"
               "键位功能表：(不包括菜单快捷键)BR")
        + shortcutLines(kKeyboardHelpLines, "BR") + remotesHelpParagraph();
}

QString arrowCommandHelpText(const QString& keyorderlist)
{
    QString text = QCoreApplication::translate(
        "Help",
        "箭头命令操作说明：BR"
        "   为方便使用无线蓝牙手柄或者电脑遥控器进行遥控操作，手柄必须设上下左右箭头键、"
        "ESC键、回车键。ESC键退出全屏、删除命令及关闭说明窗口，"
        "回车键播放/暂停/确认命令，ALT键可以打开软件菜单，其它任意。"
        "输入箭头命令后状态栏有提示，回车确认执行，"
        "执行有效/无效的命令后回车键可 暂停/继续 播放。ESC键、退格键、"
        "DEL键可关闭本说明窗口。BR");
    // Ideographic spaces instead of the dots line the names up in the viewer. The practice
    // tools' rows come in a paragraph of their own, after the shortcuts.
    const QStringList entries = keyorderlist.split('|');
    QString practiceTools = QCoreApplication::translate("Help", "练习工具（菜单“练习”）：");
    // The position in `keyorderlist` is also the index into kArrowCommands, so both must keep the
    // same order.
    for (qsizetype row = 0; row < entries.size(); ++row) {
        // The first 8 characters of an entry are the command's name and the rest is its
        // description. Only the name has its dots replaced; dots in the description stay. An entry
        // shorter than 8 characters is all name, since mid(8) is then empty.
        const QString name = shownArrowCommandName({int(row), entries[row].left(8)});
        const QString entry =
            "BRBR" + QString(name).replace('.', QChar(0x3000)) + entries[row].mid(8);
        // Entries beyond the end of the table have no command and go to the main text like
        // ordinary ones.
        const CommandRow* command =
            row < qsizetype(kArrowCommands.size()) ? kArrowCommands[size_t(row)] : nullptr;
        if (command && command->tool)
            practiceTools += entry + QString::fromUtf16(u"　　") + shortcutText(*command);
        else
            text += entry;
    }
    return text + "BRBRBR" + QCoreApplication::translate("Help", "常规快捷键位功能表：") + "BRBR"
        + shortcutLines(kShortcutList.size(), "BRBR") + "BRBRBRBR" + practiceTools + "BRBRBRBR"
        + otherKeysParagraph();
}

// The version goes between two separately translated pieces, so a new version number leaves the
// translation keys unchanged.
QString aboutText(const QString& SoftVer1)
{
    return QCoreApplication::translate("Help", "关于本软件：BR您正在使用 KestrumMovrepet v")
        + SoftVer1
        + QCoreApplication::translate(
               "Help",
               "BRBRBR"
               "    作者制作本软件的目的是方便大家学习动作视频，分小段复读N次，"
               "有助于看懂并模仿动作。甚至适合部分商家在店内进行全屏视频播放，支持段落无限复读。"
               "值得注意的是，各种格式的媒体都支持慢放，如果要实现自选视频的段落功能，"
               "请参考“文件”菜单“如何创建教程”的说明。"
               "有意见或者建议请在软件帮助菜单打开留言网页进行留言。"
               "本软件原来是为练习跳舞机的朋友设计的，保留了舞字标志。");
}

QString authorText()
{
    return QCoreApplication::translate("Help", "关于作者：本软件由 KestrumMovrepet 项目制作。");
}

QString segmentText()
{
    return QCoreApplication::translate(
        "Help",
        "关于段落的说明：插入的段落其实是个时间点，与前一个时间点形成一个段落。"
        "有了段落就能慢镜不错重复播放这些小段，方便我们看懂以及学习街舞舞步。");
}

// The format names come from tutorialFormatsText() between two translated pieces, so this text
// follows the format table by itself.
QString tutorialHowToText()
{
    // The contact is the project's feedback page; the program names no person.
    return QCoreApplication::translate(
               "Help",
               "如何自己创建视频曲目：BR"
               "    自选的视频想加进复读机教程列表里有段落复读功能，"
               "最简单的是播放它时在“文件”菜单选择“把当前视频做成教程”。自己动手也可以，"
               "先保障是")
        + tutorialFormatsText()
        + QCoreApplication::translate(
               "Help",
               "格式之一(其它格式要先转换)，"
               "要转换软件就到帮助菜单“检查新教程”，在论坛里找转换器下载贴子。转换质量越高越好，"
               "转好复制到本软件程序目录 MV 文件夹，文件名可用中文，不要太复杂，"
               "切记尽量别带多余的标点符号以免影响程序识别，然后新建一个相同文件名，"
               "txt格式的文本文件；"
               "在本程序打开“文件”=>“视频列表”即可见到该视频文件(看不到同名txt文件)，"
               "如看不到就检查视频与TXT文件名是否一致。列表双击文件名播放，要加段落，关掉复读，"
               "在慢境头状态下播放到喜欢的位置，先暂停然后添加段落，如果不满意就单击选中右表段落，"
               "按住CTRL可多选，然后在菜单“段落”里选择编辑或者删除。BR"
               "    作者站上会不断推出新的动作教程视频补丁，打开帮助菜单下的“检查新教程”。"
               "您也可以推荐好的视频来，"
               "请在帮助菜单“意见或建议”打开的留言网页留言给 KestrumMovrepet 项目。");
}
