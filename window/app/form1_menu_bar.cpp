// Form1 bodies: the menus, built from their table.
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/main_window.h"
#include "input/arrow_command_runs.h"
#include "practice/practice_tools.h"
#include "segments/repeat_count.h"

namespace {

enum ItemKind { Command, Checkable, Separator, Submenu };

struct MenuItem {
    const char* name;
    QString caption;
    ItemKind kind;
    QAction* Form1::*action;   // null for separators and submenus
    void (Form1::*command)();  // null until the item's command is part of the program
    const char* shortcut = "";
    QMenu* Form1::*submenu = nullptr;
    // The caption ends in the arrows of the arrow command that runs this, as a reminder.
    void (Form1::*arrowCommand)() = nullptr;
    int repeatCount = 0;  // plays of each segment that a repeat-count item sets
};

struct Menu {
    const char* name;
    const char* caption;
    QMenu* Form1::*menu;
    std::vector<MenuItem> items;
};

// Captions are marked in the table and translated here.
MenuItem command(const char* name, const char* caption, QAction* Form1::*action,
                 void (Form1::*run)() = nullptr, const char* shortcut = "")
{
    return {name, QCoreApplication::translate("Menus", caption), Command, action, run, shortcut};
}

MenuItem checkable(const char* name, const char* caption, QAction* Form1::*action,
                   void (Form1::*run)() = nullptr, const char* shortcut = "")
{
    return {name, QCoreApplication::translate("Menus", caption), Checkable, action, run, shortcut};
}

MenuItem repeatCount(const char* name, const char* caption, QAction* Form1::*action, int count)
{
    MenuItem item = checkable(name, caption, action);
    item.repeatCount = count;
    return item;
}

MenuItem withArrowsOf(void (Form1::*arrowCommand)(), MenuItem item)
{
    item.arrowCommand = arrowCommand;
    return item;
}

MenuItem separator(const char* name, const char* caption)
{
    return {name, caption, Separator, nullptr, nullptr};
}

MenuItem submenu(const char* name, const char* caption, QMenu* Form1::*menu)
{
    return {name, caption, Submenu, nullptr, nullptr, "", menu};
}

// A practice tool's item: its name and accelerator come from the tool's row, and its caption
// ends in the arrows of its arrow command. The window writes the tool's choice into it.
MenuItem practiceTool(PracticeTool tool, const char* name, QAction* Form1::*action,
                      void (Form1::*run)())
{
    const PracticeToolRow& row = practiceToolRow(tool);
    MenuItem item = tool == PracticeTool::Mirror ? checkable(name, "", action, run, row.shortcut)
                                                 : command(name, "", action, run, row.shortcut);
    item.caption = practiceToolName(tool) + "　　";
    return withArrowsOf(run, item);
}

std::vector<Menu> menuTable()
{
    using F = Form1;
    return {
        {"filem",
         QT_TRANSLATE_NOOP("Menus", "文件"),
         &F::filem,
         {command("alllist", QT_TRANSLATE_NOOP("Menus", "★教程列表★★               Ctrl+F"),
                  &F::alllist, &F::alllist_Click),
          command("maketutorial", QT_TRANSLATE_NOOP("Menus", "把当前视频做成教程"),
                  &F::maketutorial, &F::maketutorial_Click),
          command("dghdffsadsf", QT_TRANSLATE_NOOP("Menus", "★检查新教程★"), &F::dghdffsadsf,
                  &F::dghdffsadsf_Click, "Ctrl+M"),
          command("sgdgdfsasdf", QT_TRANSLATE_NOOP("Menus", "如何自制教程"), &F::sgdgdfsasdf,
                  &F::sgdgdfsasdf_Click),
          command("sdsafsdf", QT_TRANSLATE_NOOP("Menus", "打开教程文件夹"), &F::sdsafsdf,
                  &F::sdsafsdf_Click),
          separator("jhgfgdf", "--------"),
          command("openfile1", QT_TRANSLATE_NOOP("Menus", "打开媒体                     Ctrl+O"),
                  &F::openfile1, &F::openfile1_Click),
          withArrowsOf(&F::openfold_Click,
                       command("openfold", QT_TRANSLATE_NOOP("Menus", "打开文件夹　　"),
                               &F::openfold, &F::openfold_Click)),
          withArrowsOf(&F::gsdgosdfadg_Click,
                       command("gsdgosdfadg", QT_TRANSLATE_NOOP("Menus", "播放媒体列表　"),
                               &F::gsdgosdfadg, &F::gsdgosdfadg_Click)),
          separator("vnmcvxz", "--------"),
          command("exitm", QT_TRANSLATE_NOOP("Menus", "退出程序                     Ctrl+Q"),
                  &F::exitm, &F::exitm_Click)}},
        {"controln",
         QT_TRANSLATE_NOOP("Menus", "播放控制"),
         &F::controln,
         {command("playnum", QT_TRANSLATE_NOOP("Menus", "播放　　(空格/回车)"), &F::playnum,
                  &F::playnum_Click),
          command("pausenum", QT_TRANSLATE_NOOP("Menus", "暂停　　(空格/回车)"), &F::pausenum,
                  &F::pausenum_Click),
          withArrowsOf(&F::P3_Click,
                       command("stopnum", QT_TRANSLATE_NOOP("Menus", "停止    "), &F::stopnum,
                               &F::stopnum_Click)),
          withArrowsOf(&F::P1_Click,
                       command("beforemov", QT_TRANSLATE_NOOP("Menus", "上一段   "), &F::beforemov,
                               &F::beforemov_Click)),
          withArrowsOf(&F::P4_Click,
                       command("nextmov", QT_TRANSLATE_NOOP("Menus", "下一段   "), &F::nextmov,
                               &F::nextmov_Click)),
          separator("hfsdf", "--------"),
          withArrowsOf(&F::backsong_Click,
                       command("backsong", QT_TRANSLATE_NOOP("Menus", "上一曲   "), &F::backsong,
                               &F::backsong_Click)),
          withArrowsOf(&F::nextsong_Click,
                       command("nextsong", QT_TRANSLATE_NOOP("Menus", "下一曲   "), &F::nextsong,
                               &F::nextsong_Click)),
          separator("fhjhdsf", "--------"), submenu("setval100", "音量设置", &F::setval100),
          submenu("speednum", "播放速度", &F::speednum),
          checkable("partreplay", QT_TRANSLATE_NOOP("Menus", "段落复读"), &F::partreplay,
                    &F::partreplay_Click, "F4"),
          submenu("replaysetnum", "复读次数", &F::replaysetnum), separator("fdsfdghf", "--------"),
          checkable("keyboardused", QT_TRANSLATE_NOOP("Menus", "键盘控制"), &F::keyboardused,
                    &F::keyboardused_Click),
          command("fullscr", QT_TRANSLATE_NOOP("Menus", "全屏播放"), &F::fullscr, &F::fullscr_Click,
                  "F11"),
          command("fgsdfaf", QT_TRANSLATE_NOOP("Menus", "光驱弹出/关闭"), &F::fgsdfaf,
                  &F::fgsdfaf_Click, "Ctrl+J")}},
        {"setval100",
         QT_TRANSLATE_NOOP("Menus", "音量设置"),
         &F::setval100,
         {command("valadd", QT_TRANSLATE_NOOP("Menus", "音量提高5%  Ctrl+1"), &F::valadd,
                  &F::valadd_Click),
          command("valjjj", QT_TRANSLATE_NOOP("Menus", "音量降低5%  Ctrl+2"), &F::valjjj,
                  &F::valjjj_Click),
          withArrowsOf(&F::val100_Click,
                       checkable("val100", QT_TRANSLATE_NOOP("Menus", "最大音量　　"), &F::val100,
                                 &F::val100_Click)),
          withArrowsOf(&F::val000_Click,
                       checkable("val000", QT_TRANSLATE_NOOP("Menus", "最小音量　　"), &F::val000,
                                 &F::val000_Click))}},
        {"speednum",
         QT_TRANSLATE_NOOP("Menus", "播放速度"),
         &F::speednum,
         {command("addspeednum", QT_TRANSLATE_NOOP("Menus", "加速 3%"), &F::addspeednum,
                  &F::addspeednum_Click, "F1"),
          command("lownum", QT_TRANSLATE_NOOP("Menus", "减速 3%"), &F::lownum, &F::lownum_Click,
                  "F2"),
          checkable("lowspeed40", QT_TRANSLATE_NOOP("Menus", "慢速 50%"), &F::lowspeed40,
                    &F::lowspeed40_Click, "F3"),
          checkable("goodspeed", QT_TRANSLATE_NOOP("Menus", "正常速度"), &F::goodspeed,
                    &F::goodspeed_Click)}},
        {"replaysetnum",
         QT_TRANSLATE_NOOP("Menus", "复读次数"),
         &F::replaysetnum,
         {repeatCount("re2", QT_TRANSLATE_NOOP("Menus", "每段重复2次"), &F::re2, 2),
          repeatCount("re3", QT_TRANSLATE_NOOP("Menus", "每段重复3次"), &F::re3, 3),
          repeatCount("re4", QT_TRANSLATE_NOOP("Menus", "每段重复4次"), &F::re4, 4),
          repeatCount("re5", QT_TRANSLATE_NOOP("Menus", "每段重复5次"), &F::re5, 5),
          repeatCount("re6", QT_TRANSLATE_NOOP("Menus", "每段重复6次"), &F::re6, 6),
          repeatCount("re7", QT_TRANSLATE_NOOP("Menus", "每段重复7次"), &F::re7, 7),
          repeatCount("re8", QT_TRANSLATE_NOOP("Menus", "每段重复8次"), &F::re8, 8),
          repeatCount("re9", QT_TRANSLATE_NOOP("Menus", "每段重复9次"), &F::re9, 9),
          repeatCount("re10", QT_TRANSLATE_NOOP("Menus", "每段重复10次"), &F::re10, 10),
          repeatCount("re20", QT_TRANSLATE_NOOP("Menus", "每段重复20次"), &F::re20, 20),
          repeatCount("re30", QT_TRANSLATE_NOOP("Menus", "每段重复30次"), &F::re30, 30),
          repeatCount("re50", QT_TRANSLATE_NOOP("Menus", "每段重复50次"), &F::re50, 50),
          repeatCount("re100", QT_TRANSLATE_NOOP("Menus", "每段重复100次"), &F::re100, 100),
          repeatCount("re500", QT_TRANSLATE_NOOP("Menus", "每段重复500次"), &F::re500, 500),
          repeatCount("re1000", QT_TRANSLATE_NOOP("Menus", "每段重复1000次"), &F::re1000, 1000),
          repeatCount("re10w", QT_TRANSLATE_NOOP("Menus", "每段重复无限次"), &F::re10w,
                      kEndlessRepeatCount)}},
        {"asgdfgsd",
         QT_TRANSLATE_NOOP("Menus", "列表"),
         &F::asgdfgsd,
         {command("addpart", QT_TRANSLATE_NOOP("Menus", "插入新的段落"), &F::addpart,
                  &F::addpart_Click, "Shift+Ins"),
          command("editpart", QT_TRANSLATE_NOOP("Menus", "编辑选中段落"), &F::editpart,
                  &F::editpart_Click),
          command("delpart", QT_TRANSLATE_NOOP("Menus", "删除选中项目"), &F::delpart,
                  &F::delpart_Click, "Shift+Del"),
          command("fhfdhghjhfds", QT_TRANSLATE_NOOP("Menus", "取消选中状态"), &F::fhfdhghjhfds,
                  &F::fhfdhghjhfds_Click, "Ctrl+D"),
          command("alldelpart", QT_TRANSLATE_NOOP("Menus", "删除全部项目"), &F::alldelpart,
                  &F::alldelpart_Click),
          command("fjdfsaf", QT_TRANSLATE_NOOP("Menus", "刷新段落列表"), &F::fjdfsaf,
                  &F::fjdfsaf_Click),
          command("whatispart", QT_TRANSLATE_NOOP("Menus", "段落是什么？#"), &F::whatispart,
                  &F::whatispart_Click)}},
        {"fhsdfsd",
         QT_TRANSLATE_NOOP("Menus", "窗口状态"),
         &F::fhsdfsd,
         {checkable("win111", QT_TRANSLATE_NOOP("Menus", "窗口前置"), &F::win111, &F::win111_Click),
          checkable("win222", QT_TRANSLATE_NOOP("Menus", "窗口正常"), &F::win222, &F::win222_Click),
          checkable("win333", QT_TRANSLATE_NOOP("Menus", "窗口置后"), &F::win333, &F::win333_Click),
          command("sfdasgf", QT_TRANSLATE_NOOP("Menus", "窗口最小化"), &F::sfdasgf,
                  &F::sfdasgf_Click),
          withArrowsOf(&F::dgsdgkk_Click,
                       command("dgsdgkk", QT_TRANSLATE_NOOP("Menus", "窗口最大化　　"), &F::dgsdgkk,
                               &F::dgsdgkk_Click)),
          withArrowsOf(&F::fdgdfsdasa_Click,
                       command("fdgdfsdasa", QT_TRANSLATE_NOOP("Menus", "窗口恢复　　"),
                               &F::fdgdfsdasa, &F::fdgdfsdasa_Click)),
          withArrowsOf(&F::jjmode_Click,
                       checkable("jjmode", QT_TRANSLATE_NOOP("Menus", "去掉顶图　　"), &F::jjmode,
                                 &F::jjmode_Click))}},
        {"addtools",
         QT_TRANSLATE_NOOP("Menus", "附加功能"),
         &F::addtools,
         {separator("dsfhg", "----------------"),
          command("sdfasdffs", QT_TRANSLATE_NOOP("Menus", "高效整理电脑内存"), &F::sdfasdffs,
                  &F::sdfasdffs_Click, "F12"),
          separator("jfdgs", "----------------"),
          withArrowsOf(&F::sxsdfsd_Click,
                       command("sxsdfsd", QT_TRANSLATE_NOOP("Menus", "清理电脑系统垃圾　　　　　"),
                               &F::sxsdfsd, &F::sxsdfsd_Click)),
          separator("hldsdf", "----------------"),
          withArrowsOf(&F::efgdssd_Click,
                       command("efgdssd", QT_TRANSLATE_NOOP("Menus", "极速重启您的电脑　　　　　"),
                               &F::efgdssd, &F::efgdssd_Click)),
          separator("tgjdsfasfd", "----------------"),
          withArrowsOf(&F::sdfsdfsf_Click,
                       command("sdfsdfsf", QT_TRANSLATE_NOOP("Menus", "极速关闭您的电脑　　　　　"),
                               &F::sdfsdfsf, &F::sdfsdfsf_Click)),
          separator("hsdsdfs", "----------------")}},
        {"practicem",
         QT_TRANSLATE_NOOP("Menus", "练习"),
         &F::practicem,
         {practiceTool(PracticeTool::Mirror, "mirrorview", &F::mirrorview, &F::mirrorview_Click),
          practiceTool(PracticeTool::CountIn, "countin", &F::countin, &F::countin_Click),
          practiceTool(PracticeTool::Ladder, "speedladder", &F::speedladder, &F::speedladder_Click),
          practiceTool(PracticeTool::BuildUp, "buildup", &F::buildup, &F::buildup_Click),
          checkable("seamlessrepeat", QT_TRANSLATE_NOOP("Menus", "无缝复读"), &F::seamlessrepeat,
                    &F::seamlessrepeat_Click)}},
        {"helpm",
         QT_TRANSLATE_NOOP("Menus", "帮助"),
         &F::helpm,
         {withArrowsOf(&F::qreadme_Click,
                       command("qreadme", QT_TRANSLATE_NOOP("Menus", "快捷键说明   　"),
                               &F::qreadme, &F::qreadme_Click)),
          command("readmetxt", QT_TRANSLATE_NOOP("Menus", "使用说明"), &F::readmetxt,
                  &F::readmetxt_Click),
          command("forsoftn", QT_TRANSLATE_NOOP("Menus", "关于本软件"), &F::forsoftn,
                  &F::forsoftn_Click),
          command("forzorvat", QT_TRANSLATE_NOOP("Menus", "关于作者"), &F::forzorvat,
                  &F::forzorvat_Click),
          separator("sfsfsldslds", "---------"),
          command("checknew", QT_TRANSLATE_NOOP("Menus", "检查新版本"), &F::checknew,
                  &F::checknew_Click),
          command("dghdffsadsf2", QT_TRANSLATE_NOOP("Menus", "检查新教程"), &F::dghdffsadsf2,
                  &F::dghdffsadsf_Click),
          command("hfdgasdf", QT_TRANSLATE_NOOP("Menus", "意见或建议"), &F::hfdgasdf,
                  &F::hfdgasdf_Click),
          submenu("languagem", "语言 / Language", &F::languagem)}},
        {"languagem",
         QT_TRANSLATE_NOOP("Menus", "语言 / Language"),
         &F::languagem,
         {checkable("langsystem", QT_TRANSLATE_NOOP("Menus", "跟随系统"), &F::langsystem,
                    &F::langsystem_Click),
          checkable("langzh", QT_TRANSLATE_NOOP("Menus", "中文"), &F::langzh, &F::langzh_Click),
          checkable("langen", "English", &F::langen, &F::langen_Click)}},
    };
}

}  // namespace

void Form1::connectCommand(QAction* action, std::function<void()> run)
{
    connect(action, &QAction::triggered, this, [action, run = std::move(run)] {
        // Check marks belong to the commands, so undo the toolkit's own toggle first.
        if (action->isCheckable()) action->setChecked(!action->isChecked());
        run();
    });
}

void Form1::buildMenus()
{
    const auto table = menuTable();
    // Submenus are made first so their parents can hold them; the six top menus go on the bar.
    for (const Menu& menu : table) {
        QMenu* made = new QMenu(QCoreApplication::translate("Menus", menu.caption), this);
        made->setObjectName(menu.name);
        this->*(menu.menu) = made;
    }
    const QStringList topMenus{"filem",    "controln",  "asgdfgsd", "fhsdfsd",
                               "addtools", "practicem", "helpm"};
    for (const Menu& menu : table) {
        QMenu* owner = this->*(menu.menu);
        if (topMenus.contains(menu.name)) {
            menuBar()->addMenu(owner);
            // A menu closed with Esc leaves the menu bar with the focus and its title
            // highlighted, taking the arrows and Enter from the window; once no menu is open,
            // the menu bar lets go of the focus, which ends that.
            connect(owner, &QMenu::aboutToHide, this, [this] {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (!QApplication::activePopupWidget()) menuBar()->clearFocus();
                    },
                    Qt::QueuedConnection);
            });
        }
        for (const MenuItem& item : menu.items) {
            if (item.kind == Submenu) {
                owner->addMenu(this->*(item.submenu));
                continue;
            }
            QString caption = item.caption;
            if (item.arrowCommand) caption += arrowsRunning(item.arrowCommand);
            QAction* action = owner->addAction(caption);
            action->setObjectName(item.name);
            if (item.kind == Separator) {
                action->setEnabled(false);
                continue;
            }
            this->*(item.action) = action;
            action->setCheckable(item.kind == Checkable);
            if (*item.shortcut) {
                action->setShortcut(QKeySequence(item.shortcut));
                // Held by the window too, so the accelerator works while the menu bar is hidden
                // under a full-screen video.
                addAction(action);
            }
            if (item.command)
                connectCommand(action, [this, run = item.command] { (this->*run)(); });
            if (item.repeatCount) {
                action->setData(item.repeatCount);
                connectCommand(action, [this, count = item.repeatCount] { re_Click(count); });
            }
        }
    }
    connect(languagem, &QMenu::aboutToShow, this, &Form1::markLanguageChoice);
    partreplay->setChecked(true);
    val100->setChecked(true);
    maketutorial->setEnabled(false);
}
