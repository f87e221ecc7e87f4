#pragma once

#include <QString>
#include <Qt>

#include <optional>
#include <vector>

#include "input/command_table.h"

// Which command a key runs, from the rows of command_table.h. The key handler works in the
// virtual-key codes of key_codes.h.

// The command a key runs while Ctrl is held, if any.
std::optional<Command> ctrlKeyCommand(int keyCode);

// The command a key runs by itself: the rows' keys and the clicker's, whatever keyboard-control
// mode, except where that mode takes the key for the arrow commands, and where Ctrl is held on
// a key that runs something else with Ctrl.
std::optional<Command> plainKeyCommand(int keyCode, bool keyboardControl, bool ctrlHeld);

// Whether keyboard-control mode gives the key to the arrow-command recognizer.
bool isArrowCommandKey(int keyCode);

// The clicker's keys in the order the help lists them, each with the row it runs.
struct ClickerKey {
    Qt::Key key;
    const CommandRow* row;
};
std::vector<ClickerKey> clickerKeys();

// How the key help names the row beside the keys its designed list leaves out.
QString keysName(const CommandRow& row);

// The row's shortcut as its text, in QKeySequence's portable form; empty when it has none.
QString shortcutText(const CommandRow& row);

// How the key help writes a key: the arrows drawn, any other by Qt's name ("PageDown"); and one
// held with Ctrl: "Ctrl+K", "Ctrl+←".
QString keyName(Qt::Key key);
QString ctrlKeyName(Qt::Key key);
