#pragma once

#include <array>
#include <string_view>

#include "practice/practice_tools.h"

// The arrow commands, one row each, in the order the help lists them. The recognizer, the help
// text and the menus' arrow reminders all come from these rows; what each row runs is listed
// beside the key handler, in the same order, and that list cannot build short of a row.
struct ArrowCommandRow {
    // Without the dots that fill a name to eight characters; as written, marked for
    // translation. The recognizer works on these, whatever the language shown.
    const char* label;
    std::u16string_view arrows;  // the sequence that types it
    bool needsTutorial = false;  // runs only while a tutorial of the tutorial folder plays
    // The practice tool the row sets; the help lists these rows in a paragraph of their own.
    const PracticeToolRow* tool = nullptr;
};

// A practice tool's row, named after the tool. Only whole sequences match, so →→→ and the
// volume's →→ live side by side.
constexpr ArrowCommandRow practiceToolArrows(const PracticeToolRow& tool,
                                             std::u16string_view arrows)
{
    return {tool.label, arrows, false, &tool};
}

inline constexpr auto kArrowCommands = std::to_array<ArrowCommandRow>({
    {QT_TRANSLATE_NOOP("ArrowCommands", "箭头命令说明"), u"↑"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "去掉顶图/恢复"), u"↓"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "窗口恢复"), u"←"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "上一个段落"), u"↑↑"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "下一个段落"), u"↓↓"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "复读模式"), u"↑↓"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "音量最小"), u"←←"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "音量最大"), u"→→"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "窗口最大化"), u"←→"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "全屏播放"), u"←←→→"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "停止播放"), u"←←←"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "上一个文件"), u"↑↑↑"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "下一个文件"), u"↓↓↓"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "播放速度减慢"), u"↑←←"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "播放速度增加"), u"↑→→"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "慢速/正常播放"), u"↑←→"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "整理内存"), u"↑↑↑↑"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "清理垃圾"), u"↑↑↓↓"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "重启电脑"), u"↓↓↓↑"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "关闭电脑"), u"↓↓↓↓"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "添加段落"), u"↑↓↑↓", true},
    {QT_TRANSLATE_NOOP("ArrowCommands", "窗口最小化"), u"←→↓↓"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "播放媒体列表"), u"↓→→→"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "打开文件夹"), u"↓→→→→"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "打开媒体文件"), u"↓↓→→→"},
    {QT_TRANSLATE_NOOP("ArrowCommands", "退出"), u"↓↓↓↓↓"},
    practiceToolArrows(kPracticeTools[0], u"→←"),
    practiceToolArrows(kPracticeTools[1], u"→↑"),
    practiceToolArrows(kPracticeTools[2], u"→↓"),
    practiceToolArrows(kPracticeTools[3], u"→→→"),
});
