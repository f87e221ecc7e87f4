#pragma once

#include <array>
#include <string_view>

#include "practice/practice_tools.h"

// The arrow commands, one row each, in the order the help lists them. The recognizer, the help
// text and the menus' arrow reminders all come from these rows; what each row runs is listed
// beside the key handler, in the same order, and that list cannot build short of a row.
struct ArrowCommandRow {
    std::u16string_view label;   // without the dots that fill a name to eight characters
    std::u16string_view arrows;  // the sequence that types it
    bool needsTutorial = false;  // runs only while a tutorial of the tutorial folder plays
    // The practice tool the row sets; the help lists these rows in a paragraph of their own.
    const PracticeToolRow* tool = nullptr;
};

// A practice tool's row, named after the tool. Only whole sequences match, so →→→ and the
// volume's →→ live side by side.
constexpr ArrowCommandRow practiceToolArrows(const PracticeToolRow& tool, std::u16string_view arrows)
{
    return {tool.label, arrows, false, &tool};
}

inline constexpr auto kArrowCommands = std::to_array<ArrowCommandRow>({
    {u"箭头命令说明", u"↑"},
    {u"去掉顶图/恢复", u"↓"},
    {u"窗口恢复", u"←"},
    {u"上一个段落", u"↑↑"},
    {u"下一个段落", u"↓↓"},
    {u"复读模式", u"↑↓"},
    {u"音量最小", u"←←"},
    {u"音量最大", u"→→"},
    {u"窗口最大化", u"←→"},
    {u"全屏播放", u"←←→→"},
    {u"停止播放", u"←←←"},
    {u"上一个文件", u"↑↑↑"},
    {u"下一个文件", u"↓↓↓"},
    {u"播放速度减慢", u"↑←←"},
    {u"播放速度增加", u"↑→→"},
    {u"慢速/正常播放", u"↑←→"},
    {u"整理内存", u"↑↑↑↑"},
    {u"清理垃圾", u"↑↑↓↓"},
    {u"重启电脑", u"↓↓↓↑"},
    {u"关闭电脑", u"↓↓↓↓"},
    {u"添加段落", u"↑↓↑↓", true},
    {u"窗口最小化", u"←→↓↓"},
    {u"播放媒体列表", u"↓→→→"},
    {u"打开文件夹", u"↓→→→→"},
    {u"打开媒体文件", u"↓↓→→→"},
    {u"退出", u"↓↓↓↓↓"},
    practiceToolArrows(kPracticeTools[0], u"→←"),
    practiceToolArrows(kPracticeTools[1], u"→↑"),
    practiceToolArrows(kPracticeTools[2], u"→↓"),
    practiceToolArrows(kPracticeTools[3], u"→→→"),
});
