// Form1 bodies: the menus, made from the menu layout and the command table.
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <utility>

#include "app/main_window.h"
#include "app/menu_layout.h"
#include "input/command_keys.h"
#include "input/command_runs.h"

namespace {

using F = Form1;

// The members that hold the menus, one per menu of kMenus.
constexpr std::pair<MenuId, QMenu * Form1::*> kMenuMembers[] = {
    {MenuId::filem, &F::filem},
    {MenuId::controln, &F::controln},
    {MenuId::setval100, &F::setval100},
    {MenuId::speednum, &F::speednum},
    {MenuId::replaysetnum, &F::replaysetnum},
    {MenuId::asgdfgsd, &F::asgdfgsd},
    {MenuId::fhsdfsd, &F::fhsdfsd},
    {MenuId::addtools, &F::addtools},
    {MenuId::practicem, &F::practicem},
    {MenuId::helpm, &F::helpm},
    {MenuId::languagem, &F::languagem},
};

constexpr bool everyMenuHeld()
{
    for (const Menu& menu : kMenus) {
        int held = 0;
        for (const auto& [id, member] : kMenuMembers) held += id == menu.id ? 1 : 0;
        if (held != 1) return false;
    }
    return std::size(kMenuMembers) == kMenus.size();
}
static_assert(everyMenuHeld(), "kMenuMembers holds each menu of kMenus once");

QMenu* Form1::*memberOf(MenuId menu)
{
    for (const auto& [id, member] : kMenuMembers)
        if (id == menu) return member;
    return nullptr;
}

// A practice tool's item is named after the tool; the window writes the tool's choice into it.
QString captionOf(const CommandRow& row)
{
    QString caption = row.tool ? practiceToolName(*row.tool) + QString::fromUtf16(u"　　")
                               : QCoreApplication::translate("Menus", row.item.caption);
    if (row.item.showsArrows) caption += QStringView(row.arrows.sequence).toString();
    return caption;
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
    // The menus are made first so their parents can hold them; those no other opens go on the
    // menu bar.
    for (const Menu& menu : kMenus) {
        QMenu* made = new QMenu(QCoreApplication::translate("Menus", menu.caption), this);
        made->setObjectName(menu.name);
        this->*memberOf(menu.id) = made;
    }
    for (const Menu& menu : kMenus) {
        QMenu* owner = this->*memberOf(menu.id);
        if (!isSubmenu(menu.id)) {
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
        for (const MenuEntry& entry : menu.entries) {
            if (entry.kind == MenuEntry::Submenu) {
                owner->addMenu(this->*memberOf(entry.submenu));
            } else if (entry.kind == MenuEntry::Separator) {
                QAction* action = owner->addAction(entry.caption);
                action->setObjectName(entry.name);
                action->setEnabled(false);
            } else {
                addMenuItem(owner, commandRow(entry.command));
            }
        }
    }
    connect(languagem, &QMenu::aboutToShow, this, &Form1::markLanguageChoice);
}

void Form1::addMenuItem(QMenu* menu, const CommandRow& row)
{
    QAction* action = menu->addAction(captionOf(row));
    action->setObjectName(row.item.name);
    this->*(commandRun(row.id).item) = action;
    action->setCheckable(row.item.state == ItemState::Checkable
                         || row.item.state == ItemState::Checked);
    action->setChecked(row.item.state == ItemState::Checked);
    action->setEnabled(row.item.state != ItemState::Disabled);
    if (row.repeatCount) action->setData(row.repeatCount);
    if (!row.shortcut.empty()) {
        action->setShortcut(QKeySequence(shortcutText(row)));
        // Held by the window too, so the accelerator works while the menu bar is hidden under a
        // full-screen video.
        addAction(action);
    }
    connectCommand(action, [this, command = row.id] { runCommand(*this, command); });
}
