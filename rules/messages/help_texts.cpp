#include "messages/help_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <utility>
#include <vector>

#include "input/arrow_command_table.h"
#include "input/arrow_commands.h"
#include "input/ctrl_key_table.h"
#include "input/player_key_table.h"
#include "playback/media_formats.h"
#include "remote/gamepad_mapping.h"
#include "remote/remote_keys.h"
#include "remote/remotes_help.h"

namespace {

// Every key the window answers that the designed shortcut list leaves out, each from the table
// that defines it, written as that list writes its rows.
QString otherKeysParagraph()
{
    std::vector<std::pair<QString, QString>> rows;  // what it does, and the key
    for (const PracticeToolRow& tool : kPracticeTools)
        rows.emplace_back(practiceToolName(tool.tool), tool.shortcut);
    // The key handler's own: in keyboard-control mode the arrows type arrow commands instead.
    rows.emplace_back(QCoreApplication::translate("Help", "后退5秒（键盘控制模式关闭时）"),
                      QString(*arrowForKey(Vk::Left)));
    rows.emplace_back(QCoreApplication::translate("Help", "前进5秒（键盘控制模式关闭时）"),
                      QString(*arrowForKey(Vk::Right)));
    for (const PlayerKeyRow& key : kPlayerKeys)
        rows.emplace_back(QCoreApplication::translate("PlayerKeys", key.label),
                          QString::fromLatin1(key.keys.data(), qsizetype(key.keys.size())));
    for (const CtrlKeyRow& key : kCtrlKeys)
        if (key.label)
            rows.emplace_back(QCoreApplication::translate("CtrlKeys", key.label), ctrlKeyName(key));
    for (const RemoteKey& key : remoteKeys())
        rows.emplace_back(remoteCommandName(key.command),
                          keyCombinationName(QKeyCombination(key.key)));
    QString text = QCoreApplication::translate("Help", "其它按键：");
    for (const auto& [what, key] : rows)
        text += "BRBR" + what + QString::fromUtf16(u" ……………… ") + key;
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
               "键位功能表：(不包括菜单快捷键)BR"
               "暂停播放 ……………… 空格键/回车BR"
               "加减速播 ……………… F1BR"
               "减速播放 ……………… F2BR"
               "50% 慢速 ……………… F3BR"
               "复读模式 ……………… F4BR"
               "全屏播放 ……………… F11")
        + remotesHelpParagraph();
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
    for (qsizetype row = 0; row < entries.size(); ++row) {
        const QString name = shownArrowCommandName({int(row), entries[row].left(8)});
        const QString entry =
            "BRBR" + QString(name).replace('.', QChar(0x3000)) + entries[row].mid(8);
        const PracticeToolRow* tool =
            row < qsizetype(kArrowCommands.size()) ? kArrowCommands[size_t(row)].tool : nullptr;
        if (tool)
            practiceTools += entry + QString::fromUtf16(u"　　") + tool->shortcut;
        else
            text += entry;
    }
    return text
        + QCoreApplication::translate("Help",
                                      "BRBRBR"
                                      "常规快捷键位功能表：BRBR"
                                      "暂停播放 ……………… 空格键/回车BRBR"
                                      "加减速播 ……………… F1BRBR"
                                      "减速播放 ……………… F2BRBR"
                                      "50% 慢速 ……………… F3BRBR"
                                      "复读模式 ……………… F4BRBR"
                                      "全屏播放 ……………… F11BRBR"
                                      "教程列表 ……………… Ctrl+FBRBR"
                                      "打开媒体 ……………… CTRL+OBRBR"
                                      "退出软件 ……………… CTRL+QBRBR"
                                      "音量增大 ……………… CTRL+1BRBR"
                                      "音量减小 ……………… CTRL+2BRBR"
                                      "光驱弹收 ……………… CTRL+JBRBR"
                                      "插入段落 ……………… SHIFT+INSBRBR"
                                      "删除段落 ……………… SHIFT+DELBRBR"
                                      "取消选中 ……………… CTRL+DBRBR"
                                      "整理内存 ……………… F12BRBR"
                                      "下载教程 ……………… CTRL+MBRBRBRBR")
        + practiceTools + "BRBRBRBR" + otherKeysParagraph();
}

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
