/*
 * Looks key codes up in the command table and words the table's keys for the help. Both lookups
 * compare through sameKey, which turns a row's Qt key into a virtual-key code. plainKeyCommand
 * first gives way to isArrowCommandKey and ctrlKeyCommand.
 */
#include "input/command_keys.h"

#include <QCoreApplication>

#include "input/key_codes.h"
#include "remote/gamepad_mapping.h"

namespace {

bool sameKey(Qt::Key key, int keyCode)
{
    // An unset row key converts to 0, so without these tests a key with no code would match the
    // first row that leaves the field empty.
    return key != Qt::Key{} && keyCode != 0 && virtualKeyCode(key, {}) == keyCode;
}

}  // namespace

std::optional<Command> ctrlKeyCommand(int keyCode)
{
    for (const Command command : kCtrlKeyOrder)
        if (sameKey(commandRow(command).ctrlKey, keyCode)) return command;
    return std::nullopt;
}

std::optional<Command> plainKeyCommand(int keyCode, bool keyboardControl, bool ctrlHeld)
{
    if (keyboardControl && isArrowCommandKey(keyCode)) return std::nullopt;
    // With Ctrl held, Left (37) belongs to backsong, so jumpBack must not answer; Space has no
    // Ctrl row and still finds playPause.
    if (ctrlHeld && ctrlKeyCommand(keyCode)) return std::nullopt;
    for (const CommandRow& row : kCommands)
        if (sameKey(row.key, keyCode) || sameKey(row.clicker[0], keyCode)
            || sameKey(row.clicker[1], keyCode))
            return row.id;
    return std::nullopt;
}

bool isArrowCommandKey(int keyCode)
{
    return std::any_of(kArrowKeys.begin(), kArrowKeys.end(),
                       [keyCode](const ArrowKey& key) { return sameKey(key.key, keyCode); });
}

std::vector<ClickerKey> clickerKeys()
{
    std::vector<ClickerKey> keys;
    for (const Command command : kClickerOrder)
        for (const Qt::Key key : commandRow(command).clicker)
            if (key != Qt::Key{}) keys.push_back({key, &commandRow(command)});
    return keys;
}

QString keysName(const CommandRow& row)
{
    if (row.tool) return practiceToolName(*row.tool);
    return QCoreApplication::translate("KeyHelp", row.keysLabel);
}

QString shortcutText(const CommandRow& row)
{
    return QString::fromLatin1(row.shortcut.data(), qsizetype(row.shortcut.size()));
}

QString keyName(Qt::Key key)
{
    // Return, Escape and the other keys with arrow 0 fall through to Qt's name.
    for (const ArrowKey& arrowKey : kArrowKeys)
        if (arrowKey.key == key && arrowKey.arrow) return QString(QChar(arrowKey.arrow));
    return keyCombinationName(QKeyCombination(key));
}

QString ctrlKeyName(Qt::Key key)
{
    return "Ctrl+" + keyName(key);
}
