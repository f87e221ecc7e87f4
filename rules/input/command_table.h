#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "practice/practice_tools.h"
#include "segments/repeat_count.h"

// Every way to run each of the window's commands, one row per command: its menu item, its
// accelerator or window shortcut, its arrow command, the keys the key handler runs it on, the
// clicker's keys and the gamepad's button, and its lines in the key help. The menus, the
// shortcuts, the key handler, the arrow-command recognizer, the remotes' defaults and the key
// help are all made from these rows; what each row runs is listed once, in the same order,
// beside the window (window/input/command_runs.cpp), and that list does not build short of a
// row. Texts are as written, marked for translation.
//
// The rows of the arrow commands come first, in the order the recognizer and its help list
// them; the other commands of the menus follow, menu by menu, and then those in no menu.

enum class Command : std::uint8_t {
    // The arrow commands.
    qreadme,
    jjmode,
    fdgdfsdasa,
    beforemov,
    nextmov,
    partreplay,
    val000,
    val100,
    dgsdgkk,
    fullscr,
    stopnum,
    backsong,
    nextsong,
    lownum,
    addspeednum,
    lowspeed40,
    sdfasdffs,
    sxsdfsd,
    efgdssd,
    sdfsdfsf,
    addpart,
    sfdasgf,
    gsdgosdfadg,
    openfold,
    openfile1,
    exitm,
    mirrorview,
    countin,
    speedladder,
    buildup,
    // The other items of the menus.
    alllist,
    maketutorial,
    dghdffsadsf,
    sgdgdfsasdf,
    sdsafsdf,
    playnum,
    pausenum,
    valadd,
    valjjj,
    goodspeed,
    re2,
    re3,
    re4,
    re5,
    re6,
    re7,
    re8,
    re9,
    re10,
    re20,
    re30,
    re50,
    re100,
    re500,
    re1000,
    re10w,
    keyboardused,
    fgsdfaf,
    editpart,
    delpart,
    fhfdhghjhfds,
    alldelpart,
    fjdfsaf,
    whatispart,
    win111,
    win222,
    win333,
    seamlessrepeat,
    readmetxt,
    forsoftn,
    forzorvat,
    checknew,
    dghdffsadsf2,
    hfdgasdf,
    langsystem,
    langzh,
    langen,
    // In no menu.
    playPause,
    jumpBack,
    jumpForward,
    showSegmentBar,
    frameBack,
    frameForward,
    pointEarlier,
    pointLater,
    pointFrameEarlier,
    pointFrameLater,
    undoChange,
    redoChange,
};

// A menu item's state in the window design, before the commands change it.
enum class ItemState : std::uint8_t { Plain, Checkable, Checked, Disabled };

struct MenuItem {
    const char* name = nullptr;     // its object name; null for a command in no menu
    const char* caption = nullptr;  // null for a practice tool's, which is the tool's name
    ItemState state = ItemState::Plain;
    bool showsArrows = false;  // the caption ends in the row's arrows, as a reminder
};

struct ArrowEntry {
    // The name without the dots that fill it to eight characters; null for a practice tool's,
    // which is the tool's name. The recognizer works on these, whatever the language shown.
    const char* label = nullptr;
    std::u16string_view sequence{};  // empty when no arrow command runs the row
    bool needsTutorial = false;      // runs only while a tutorial of the tutorial folder plays
};

// A line of the key help's designed shortcut list, as the design writes it ("CTRL+O").
struct ShortcutLine {
    const char* what = nullptr;
    const char* key = nullptr;
};

struct CommandRow {
    Command id;
    MenuItem item{};
    // In QKeySequence's portable form: the item's accelerator, or for a command in no menu a
    // shortcut of the window. Either works wherever the window is active, full screen included.
    std::string_view shortcut{};
    ArrowEntry arrows{};
    Qt::Key ctrlKey{};  // the key handler runs the row on this key while Ctrl is held
    // The key handler runs the row on this key by itself, unless keyboard-control mode takes
    // it for the arrow commands.
    Qt::Key key{};
    std::array<Qt::Key, 2> clicker{};    // the keys of a presentation clicker that run it
    const char* gamepad = nullptr;       // the button whose default is the first clicker key
    ShortcutLine shortcutLine{};         // its line of the designed shortcut list, if any
    const char* keysLabel = nullptr;     // how the key help names it beside its other keys
    int repeatCount = 0;                 // the plays of each segment a repeat-count item sets
    std::optional<PracticeTool> tool{};  // the practice tool it switches
};

// The rows name their commands and states without the enumerations' names.
namespace command_rows {
using enum Command;
using enum ItemState;

inline constexpr auto kCommands = std::to_array<CommandRow>({
    // The arrow commands, in the recognizer's order.
    {.id = qreadme,
     .item = {"qreadme", QT_TRANSLATE_NOOP("Menus", "快捷键说明   　"), Plain, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "箭头命令说明"), u"↑"}},
    {.id = jjmode,
     .item = {"jjmode", QT_TRANSLATE_NOOP("Menus", "去掉顶图　　"), Checkable, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "去掉顶图/恢复"), u"↓"}},
    {.id = fdgdfsdasa,
     .item = {"fdgdfsdasa", QT_TRANSLATE_NOOP("Menus", "窗口恢复　　"), Plain, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "窗口恢复"), u"←"}},
    {.id = beforemov,
     .item = {"beforemov", QT_TRANSLATE_NOOP("Menus", "上一段   "), Plain, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "上一个段落"), u"↑↑"},
     .clicker = {Qt::Key_PageUp},
     .gamepad = "leftshoulder",
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "上一段落")},
    {.id = nextmov,
     .item = {"nextmov", QT_TRANSLATE_NOOP("Menus", "下一段   "), Plain, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "下一个段落"), u"↓↓"},
     .clicker = {Qt::Key_PageDown},
     .gamepad = "rightshoulder",
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "下一段落")},
    {.id = partreplay,
     .item = {"partreplay", QT_TRANSLATE_NOOP("Menus", "段落复读"), Checked},
     .shortcut = "F4",
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "复读模式"), u"↑↓"},
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "复读模式"), "F4"}},
    {.id = val000,
     .item = {"val000", QT_TRANSLATE_NOOP("Menus", "最小音量　　"), Checkable, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "音量最小"), u"←←"}},
    {.id = val100,
     .item = {"val100", QT_TRANSLATE_NOOP("Menus", "最大音量　　"), Checked, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "音量最大"), u"→→"}},
    {.id = dgsdgkk,
     .item = {"dgsdgkk", QT_TRANSLATE_NOOP("Menus", "窗口最大化　　"), Plain, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "窗口最大化"), u"←→"}},
    {.id = fullscr,
     .item = {"fullscr", QT_TRANSLATE_NOOP("Menus", "全屏播放")},
     .shortcut = "F11",
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "全屏播放"), u"←←→→"},
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "全屏播放"), "F11"}},
    {.id = stopnum,
     .item = {"stopnum", QT_TRANSLATE_NOOP("Menus", "停止    "), Plain, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "停止播放"), u"←←←"}},
    {.id = backsong,
     .item = {"backsong", QT_TRANSLATE_NOOP("Menus", "上一曲   "), Plain, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "上一个文件"), u"↑↑↑"},
     .ctrlKey = Qt::Key_Left,
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "上一个文件")},
    {.id = nextsong,
     .item = {"nextsong", QT_TRANSLATE_NOOP("Menus", "下一曲   "), Plain, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "下一个文件"), u"↓↓↓"},
     .ctrlKey = Qt::Key_Right,
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "下一个文件")},
    {.id = lownum,
     .item = {"lownum", QT_TRANSLATE_NOOP("Menus", "减速 3%")},
     .shortcut = "F2",
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "播放速度减慢"), u"↑←←"},
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "减速播放"), "F2"}},
    {.id = addspeednum,
     .item = {"addspeednum", QT_TRANSLATE_NOOP("Menus", "加速 3%")},
     .shortcut = "F1",
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "播放速度增加"), u"↑→→"},
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "加减速播"), "F1"}},
    {.id = lowspeed40,
     .item = {"lowspeed40", QT_TRANSLATE_NOOP("Menus", "慢速 50%"), Checkable},
     .shortcut = "F3",
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "慢速/正常播放"), u"↑←→"},
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "50% 慢速"), "F3"}},
    {.id = sdfasdffs,
     .item = {"sdfasdffs", QT_TRANSLATE_NOOP("Menus", "高效整理电脑内存")},
     .shortcut = "F12",
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "整理内存"), u"↑↑↑↑"},
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "整理内存"), "F12"}},
    {.id = sxsdfsd,
     .item = {"sxsdfsd", QT_TRANSLATE_NOOP("Menus", "清理电脑系统垃圾　　　　　"), Plain, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "清理垃圾"), u"↑↑↓↓"}},
    {.id = efgdssd,
     .item = {"efgdssd", QT_TRANSLATE_NOOP("Menus", "极速重启您的电脑　　　　　"), Plain, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "重启电脑"), u"↓↓↓↑"}},
    {.id = sdfsdfsf,
     .item = {"sdfsdfsf", QT_TRANSLATE_NOOP("Menus", "极速关闭您的电脑　　　　　"), Plain, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "关闭电脑"), u"↓↓↓↓"}},
    {.id = addpart,
     .item = {"addpart", QT_TRANSLATE_NOOP("Menus", "插入新的段落")},
     .shortcut = "Shift+Ins",
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "添加段落"), u"↑↓↑↓", true},
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "插入段落"), "SHIFT+INS"}},
    {.id = sfdasgf,
     .item = {"sfdasgf", QT_TRANSLATE_NOOP("Menus", "窗口最小化")},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "窗口最小化"), u"←→↓↓"}},
    {.id = gsdgosdfadg,
     .item = {"gsdgosdfadg", QT_TRANSLATE_NOOP("Menus", "播放媒体列表　"), Plain, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "播放媒体列表"), u"↓→→→"}},
    {.id = openfold,
     .item = {"openfold", QT_TRANSLATE_NOOP("Menus", "打开文件夹　　"), Plain, true},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "打开文件夹"), u"↓→→→→"}},
    {.id = openfile1,
     .item = {"openfile1", QT_TRANSLATE_NOOP("Menus", "打开媒体                     Ctrl+O")},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "打开媒体文件"), u"↓↓→→→"},
     .ctrlKey = Qt::Key_O,
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "打开媒体"), "CTRL+O"}},
    {.id = exitm,
     .item = {"exitm", QT_TRANSLATE_NOOP("Menus", "退出程序                     Ctrl+Q")},
     .arrows = {QT_TRANSLATE_NOOP("ArrowCommands", "退出"), u"↓↓↓↓↓"},
     .ctrlKey = Qt::Key_Q,
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "退出软件"), "CTRL+Q"}},
    // Only whole sequences match, so →→→ and the volume's →→ live side by side.
    {.id = mirrorview,
     .item = {"mirrorview", nullptr, Checkable, true},
     .shortcut = "F6",
     .arrows = {nullptr, u"→←"},
     .tool = PracticeTool::Mirror},
    {.id = countin,
     .item = {"countin", nullptr, Plain, true},
     .shortcut = "F7",
     .arrows = {nullptr, u"→↑"},
     .tool = PracticeTool::CountIn},
    {.id = speedladder,
     .item = {"speedladder", nullptr, Plain, true},
     .shortcut = "F8",
     .arrows = {nullptr, u"→↓"},
     .tool = PracticeTool::Ladder},
    {.id = buildup,
     .item = {"buildup", nullptr, Plain, true},
     .shortcut = "F9",
     .arrows = {nullptr, u"→→→"},
     .tool = PracticeTool::BuildUp},

    // The other items of the menus. 文件:
    {.id = alllist,
     .item = {"alllist", QT_TRANSLATE_NOOP("Menus", "★教程列表★★               Ctrl+F")},
     .ctrlKey = Qt::Key_F,
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "教程列表"), "Ctrl+F"}},
    {.id = maketutorial,
     .item = {"maketutorial", QT_TRANSLATE_NOOP("Menus", "把当前视频做成教程"), Disabled}},
    {.id = dghdffsadsf,
     .item = {"dghdffsadsf", QT_TRANSLATE_NOOP("Menus", "★检查新教程★")},
     .shortcut = "Ctrl+M",
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "下载教程"), "CTRL+M"}},
    {.id = sgdgdfsasdf, .item = {"sgdgdfsasdf", QT_TRANSLATE_NOOP("Menus", "如何自制教程")}},
    {.id = sdsafsdf, .item = {"sdsafsdf", QT_TRANSLATE_NOOP("Menus", "打开教程文件夹")}},
    // 播放控制, with its submenus 音量设置, 播放速度 and 复读次数:
    {.id = playnum,
     .item = {"playnum", QT_TRANSLATE_NOOP("Menus", "播放　　(空格/回车)")},
     .ctrlKey = Qt::Key_P,
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "播放")},
    {.id = pausenum, .item = {"pausenum", QT_TRANSLATE_NOOP("Menus", "暂停　　(空格/回车)")}},
    {.id = valadd,
     .item = {"valadd", QT_TRANSLATE_NOOP("Menus", "音量提高5%  Ctrl+1")},
     .ctrlKey = Qt::Key_1,
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "音量增大"), "CTRL+1"}},
    {.id = valjjj,
     .item = {"valjjj", QT_TRANSLATE_NOOP("Menus", "音量降低5%  Ctrl+2")},
     .ctrlKey = Qt::Key_2,
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "音量减小"), "CTRL+2"}},
    {.id = goodspeed, .item = {"goodspeed", QT_TRANSLATE_NOOP("Menus", "正常速度"), Checkable}},
    {.id = re2,
     .item = {"re2", QT_TRANSLATE_NOOP("Menus", "每段重复2次"), Checkable},
     .repeatCount = 2},
    {.id = re3,
     .item = {"re3", QT_TRANSLATE_NOOP("Menus", "每段重复3次"), Checkable},
     .repeatCount = 3},
    {.id = re4,
     .item = {"re4", QT_TRANSLATE_NOOP("Menus", "每段重复4次"), Checkable},
     .repeatCount = 4},
    {.id = re5,
     .item = {"re5", QT_TRANSLATE_NOOP("Menus", "每段重复5次"), Checkable},
     .repeatCount = 5},
    {.id = re6,
     .item = {"re6", QT_TRANSLATE_NOOP("Menus", "每段重复6次"), Checkable},
     .repeatCount = 6},
    {.id = re7,
     .item = {"re7", QT_TRANSLATE_NOOP("Menus", "每段重复7次"), Checkable},
     .repeatCount = 7},
    {.id = re8,
     .item = {"re8", QT_TRANSLATE_NOOP("Menus", "每段重复8次"), Checkable},
     .repeatCount = 8},
    {.id = re9,
     .item = {"re9", QT_TRANSLATE_NOOP("Menus", "每段重复9次"), Checkable},
     .repeatCount = 9},
    {.id = re10,
     .item = {"re10", QT_TRANSLATE_NOOP("Menus", "每段重复10次"), Checkable},
     .repeatCount = 10},
    {.id = re20,
     .item = {"re20", QT_TRANSLATE_NOOP("Menus", "每段重复20次"), Checkable},
     .repeatCount = 20},
    {.id = re30,
     .item = {"re30", QT_TRANSLATE_NOOP("Menus", "每段重复30次"), Checkable},
     .repeatCount = 30},
    {.id = re50,
     .item = {"re50", QT_TRANSLATE_NOOP("Menus", "每段重复50次"), Checkable},
     .repeatCount = 50},
    {.id = re100,
     .item = {"re100", QT_TRANSLATE_NOOP("Menus", "每段重复100次"), Checkable},
     .repeatCount = 100},
    {.id = re500,
     .item = {"re500", QT_TRANSLATE_NOOP("Menus", "每段重复500次"), Checkable},
     .repeatCount = 500},
    {.id = re1000,
     .item = {"re1000", QT_TRANSLATE_NOOP("Menus", "每段重复1000次"), Checkable},
     .repeatCount = 1000},
    {.id = re10w,
     .item = {"re10w", QT_TRANSLATE_NOOP("Menus", "每段重复无限次"), Checkable},
     .repeatCount = kEndlessRepeatCount},
    {.id = keyboardused,
     .item = {"keyboardused", QT_TRANSLATE_NOOP("Menus", "键盘控制"), Checkable},
     .ctrlKey = Qt::Key_K,
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "键盘控制模式开/关")},
    {.id = fgsdfaf,
     .item = {"fgsdfaf", QT_TRANSLATE_NOOP("Menus", "光驱弹出/关闭")},
     .shortcut = "Ctrl+J",
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "光驱弹收"), "CTRL+J"}},
    // 列表:
    {.id = editpart, .item = {"editpart", QT_TRANSLATE_NOOP("Menus", "编辑选中段落")}},
    {.id = delpart,
     .item = {"delpart", QT_TRANSLATE_NOOP("Menus", "删除选中项目")},
     .shortcut = "Shift+Del",
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "删除段落"), "SHIFT+DEL"}},
    {.id = fhfdhghjhfds,
     .item = {"fhfdhghjhfds", QT_TRANSLATE_NOOP("Menus", "取消选中状态")},
     .shortcut = "Ctrl+D",
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "取消选中"), "CTRL+D"}},
    {.id = alldelpart, .item = {"alldelpart", QT_TRANSLATE_NOOP("Menus", "删除全部项目")}},
    {.id = fjdfsaf, .item = {"fjdfsaf", QT_TRANSLATE_NOOP("Menus", "刷新段落列表")}},
    {.id = whatispart, .item = {"whatispart", QT_TRANSLATE_NOOP("Menus", "段落是什么？#")}},
    // 窗口状态:
    {.id = win111, .item = {"win111", QT_TRANSLATE_NOOP("Menus", "窗口前置"), Checkable}},
    {.id = win222, .item = {"win222", QT_TRANSLATE_NOOP("Menus", "窗口正常"), Checkable}},
    {.id = win333, .item = {"win333", QT_TRANSLATE_NOOP("Menus", "窗口置后"), Checkable}},
    // 练习:
    {.id = seamlessrepeat,
     .item = {"seamlessrepeat", QT_TRANSLATE_NOOP("Menus", "无缝复读"), Checkable}},
    // 帮助, with its submenu 语言 / Language, whose English item reads the same in every language:
    {.id = readmetxt, .item = {"readmetxt", QT_TRANSLATE_NOOP("Menus", "使用说明")}},
    {.id = forsoftn, .item = {"forsoftn", QT_TRANSLATE_NOOP("Menus", "关于本软件")}},
    {.id = forzorvat, .item = {"forzorvat", QT_TRANSLATE_NOOP("Menus", "关于作者")}},
    {.id = checknew, .item = {"checknew", QT_TRANSLATE_NOOP("Menus", "检查新版本")}},
    {.id = dghdffsadsf2, .item = {"dghdffsadsf2", QT_TRANSLATE_NOOP("Menus", "检查新教程")}},
    {.id = hfdgasdf, .item = {"hfdgasdf", QT_TRANSLATE_NOOP("Menus", "意见或建议")}},
    {.id = langsystem, .item = {"langsystem", QT_TRANSLATE_NOOP("Menus", "跟随系统"), Checkable}},
    {.id = langzh, .item = {"langzh", QT_TRANSLATE_NOOP("Menus", "中文"), Checkable}},
    {.id = langen, .item = {"langen", "English", Checkable}},

    // In no menu. Space, and Enter with no arrows typed (the recognizer's), play or pause.
    // Clickers send B or "." for "blank screen"; "." is left to the frame step.
    {.id = playPause,
     .key = Qt::Key_Space,
     .clicker = {Qt::Key_F5, Qt::Key_B},
     .gamepad = "start",
     .shortcutLine = {QT_TRANSLATE_NOOP("KeyHelp", "暂停播放"),
                      QT_TRANSLATE_NOOP("KeyHelp", "空格键/回车")},
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "暂停/播放")},
    // In keyboard-control mode the arrows type arrow commands instead.
    {.id = jumpBack,
     .key = Qt::Key_Left,
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "后退5秒（键盘控制模式关闭时）")},
    {.id = jumpForward,
     .key = Qt::Key_Right,
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "前进5秒（键盘控制模式关闭时）")},
    // The keys every player has, shortcuts of the window alone, so that they never work while
    // another window, such as the value editor, is active.
    {.id = showSegmentBar,
     .shortcut = "T",
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "显示时间轴")},
    {.id = frameBack, .shortcut = ",", .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "暂停时后退一帧")},
    {.id = frameForward,
     .shortcut = ".",
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "暂停时前进一帧")},
    {.id = pointEarlier,
     .shortcut = "[",
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "选中的段落点提前0.1秒")},
    {.id = pointLater,
     .shortcut = "]",
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "选中的段落点推后0.1秒")},
    {.id = pointFrameEarlier,
     .shortcut = "{",
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "选中的段落点提前一帧")},
    {.id = pointFrameLater,
     .shortcut = "}",
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "选中的段落点推后一帧")},
    {.id = undoChange,
     .shortcut = "Ctrl+Z",
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "撤销段落的修改")},
    {.id = redoChange,
     .shortcut = "Ctrl+Shift+Z",
     .keysLabel = QT_TRANSLATE_NOOP("KeyHelp", "重做段落的修改")},
});

// The Ctrl keys in the order the key handler tries them, and the help's paragraph of other keys
// lists them.
inline constexpr std::array kCtrlKeyOrder{valadd,    valjjj,       alllist,  exitm,   playnum,
                                          openfile1, keyboardused, backsong, nextsong};

// The clicker's commands in the order the help lists their keys.
inline constexpr std::array kClickerOrder{nextmov, beforemov, playPause};
}  // namespace command_rows

using command_rows::kClickerOrder;
using command_rows::kCommands;
using command_rows::kCtrlKeyOrder;

// The keys of the arrow commands, which keyboard-control mode gives the recognizer, and the
// gamepad button that sends each by default: the arrows type a command, Enter runs it, Esc,
// Backspace and Delete take back an arrow.
struct ArrowKey {
    Qt::Key key;
    char16_t arrow = 0;  // the arrow it adds to the pending sequence
    const char* gamepad = nullptr;
};
inline constexpr auto kArrowKeys = std::to_array<ArrowKey>({
    {Qt::Key_Up, u'↑', "dpup"},
    {Qt::Key_Down, u'↓', "dpdown"},
    {Qt::Key_Left, u'←', "dpleft"},
    {Qt::Key_Right, u'→', "dpright"},
    {Qt::Key_Return, 0, "a"},
    {Qt::Key_Escape, 0, "b"},
    {Qt::Key_Enter},
    {Qt::Key_Backspace},
    {Qt::Key_Delete},
});

constexpr const CommandRow& commandRow(Command command)
{
    return kCommands[std::size_t(command)];
}

// The rows of the arrow commands, in the table's order, which is the recognizer's.
inline constexpr auto kArrowCommands = [] {
    constexpr auto count =
        std::size_t(std::count_if(kCommands.begin(), kCommands.end(), [](const CommandRow& row) {
            return !row.arrows.sequence.empty();
        }));
    std::array<const CommandRow*, count> rows{};
    std::size_t at = 0;
    for (const CommandRow& row : kCommands)
        if (!row.arrows.sequence.empty()) rows[at++] = &row;
    return rows;
}();

// The first row of `rows` whose command `runners` does not run in its place: what runs each row
// is listed in the rows' order, one each. None when every row runs.
constexpr std::optional<Command> firstRowWithoutRunner(std::span<const CommandRow> rows,
                                                       std::span<const Command> runners)
{
    for (std::size_t at = 0; at < rows.size(); ++at)
        if (at >= runners.size() || runners[at] != rows[at].id) return rows[at].id;
    if (runners.size() > rows.size()) return runners[rows.size()];
    return std::nullopt;
}

// The table's own consistency, checked as it compiles.
namespace command_checks {

constexpr bool rowsFollowTheCommands()
{
    for (std::size_t at = 0; at < kCommands.size(); ++at)
        if (kCommands[at].id != Command(at)) return false;
    return kCommands.back().id == Command::redoChange;
}

// Each row with the way appears once in the order, and the order holds no other row.
template <std::size_t n>
constexpr bool orderHoldsTheRowsWith(const std::array<Command, n>& order,
                                     bool (*has)(const CommandRow&))
{
    for (const CommandRow& row : kCommands)
        if (std::count(order.begin(), order.end(), row.id) != (has(row) ? 1 : 0)) return false;
    return true;
}

constexpr bool onlyArrows(std::u16string_view sequence)
{
    return std::all_of(sequence.begin(), sequence.end(),
                       [](char16_t c) { return c == u'↑' || c == u'↓' || c == u'←' || c == u'→'; });
}

constexpr bool sequencesAreDistinctArrows()
{
    for (const CommandRow* row : kArrowCommands) {
        if (!onlyArrows(row->arrows.sequence)) return false;
        for (const CommandRow* other : kArrowCommands)
            if (other != row && other->arrows.sequence == row->arrows.sequence) return false;
    }
    return true;
}

// A practice tool's item and arrow command are named after the tool, every other one by its row.
constexpr bool namesAreGiven()
{
    for (const CommandRow& row : kCommands) {
        if (row.item.name && !row.item.caption != row.tool.has_value()) return false;
        if (!row.arrows.sequence.empty() && !row.arrows.label != row.tool.has_value()) return false;
        if (!row.item.name && (row.item.showsArrows || !row.keysLabel)) return false;
        if (row.gamepad && !row.clicker[0]) return false;
    }
    return true;
}

// A row nothing runs would be a command the learner cannot reach.
constexpr bool everyRowHasAWay()
{
    return std::all_of(kCommands.begin(), kCommands.end(), [](const CommandRow& row) {
        return row.item.name || !row.shortcut.empty() || row.key != Qt::Key{}
        || row.ctrlKey != Qt::Key{} || row.clicker[0] != Qt::Key{};
    });
}

static_assert(rowsFollowTheCommands(), "kCommands holds one row per Command, in its order");
static_assert(everyRowHasAWay(), "every command has a way to run it");
static_assert(orderHoldsTheRowsWith(kCtrlKeyOrder,
                                    [](const CommandRow& row) { return row.ctrlKey != Qt::Key{}; }),
              "kCtrlKeyOrder lists every row with a Ctrl key, once");
static_assert(orderHoldsTheRowsWith(kClickerOrder,
                                    [](const CommandRow& row) {
                                        return row.clicker[0] != Qt::Key{};
                                    }),
              "kClickerOrder lists every row with clicker keys, once");
static_assert(sequencesAreDistinctArrows(), "every arrow command has arrows of its own");
static_assert(namesAreGiven(), "every item, arrow command and key has its name");

}  // namespace command_checks
