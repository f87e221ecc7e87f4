// Form1 bodies: the keys every player has, as shortcuts of the window.
#include <QAction>
#include <QKeySequence>

#include "app/main_window.h"
#include "input/command_keys.h"
#include "input/command_runs.h"

// The commands in no menu that have a shortcut: shortcuts of the window alone.
void Form1::buildPlayerKeys()
{
    for (const CommandRow& row : kCommands) {
        if (row.item.name || row.shortcut.empty()) continue;
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(shortcutText(row)));
        connect(action, &QAction::triggered, this,
                [this, command = row.id] { runCommand(*this, command); });
        addAction(action);
    }
}
