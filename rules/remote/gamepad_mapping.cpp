/*
 * Translates between gamepad button names, key combinations and the text of the ini file.
 * defaults() draws one ordered list from the arrow-key and command tables, and both the default
 * mapping and the first-start ini text come from it, so the two agree. parseGamepadIni() starts
 * from that default mapping and changes it line by line. keyCombinationNamed() reads a key's name
 * and keyCombinationName() writes it; both rest on kModifiers and on Qt's own key enum.
 */
#include "remote/gamepad_mapping.h"

#include <QHash>
#include <QMetaEnum>

#include <algorithm>
#include <utility>
#include <vector>

#include "input/command_table.h"

namespace {

// The buttons of the arrow keys first, in their order, then those that send a command's clicker
// key, in the game-controller layer's order of buttons.
std::vector<std::pair<QString, Qt::Key>> defaults()
{
    // The vector keeps the order in which buttons are found, which the ini text shows; the mapping
    // built from it is sorted by name instead.
    std::vector<std::pair<QString, Qt::Key>> buttons;
    for (const ArrowKey& key : kArrowKeys)
        if (key.gamepad) buttons.emplace_back(key.gamepad, key.key);
    // The button loop is the outer one, so the order follows the button names and not the command
    // rows. A row that names a gamepad button needs a first clicker key, since that is the key the
    // button sends.
    for (const QString& button : gamepadButtonNames())
        for (const CommandRow& row : kCommands)
            if (row.gamepad && button == row.gamepad) buttons.emplace_back(button, row.clicker[0]);
    return buttons;
}

// The order here is the order in which a name is written, as in "Ctrl+Shift+Insert"; reading takes
// the modifiers in any order.
const std::pair<const char*, Qt::KeyboardModifier> kModifiers[] = {
    {"Ctrl", Qt::ControlModifier},
    {"Shift", Qt::ShiftModifier},
    {"Alt", Qt::AltModifier},
};

// Qt's own key names without their "Key_", looked up in any letter case.
const QHash<QString, Qt::Key>& keysByLowerName()
{
    // Built on the first call and kept, so later lookups don't walk the enum again.
    static const QHash<QString, Qt::Key> keys = [] {
        QHash<QString, Qt::Key> byName;
        const QMetaEnum names = QMetaEnum::fromType<Qt::Key>();
        for (int i = 0; i < names.keyCount(); ++i) {
            const QString name = QString::fromLatin1(names.key(i)).mid(4).toLower();
            // Names that differ only in letter case fall on one entry, which the first in the
            // enum's order keeps.
            if (!byName.contains(name)) byName.insert(name, Qt::Key(names.value(i)));
        }
        return byName;
    }();
    return keys;
}

}  // namespace

GamepadMapping defaultGamepadMapping()
{
    GamepadMapping mapping;
    for (const auto& [button, key] : defaults()) mapping[button] = QKeyCombination(key);
    return mapping;
}

const QStringList& gamepadButtonNames()
{
    static const QStringList names = {"a",
                                      "b",
                                      "x",
                                      "y",
                                      "back",
                                      "guide",
                                      "start",
                                      "leftstick",
                                      "rightstick",
                                      "leftshoulder",
                                      "rightshoulder",
                                      "dpup",
                                      "dpdown",
                                      "dpleft",
                                      "dpright",
                                      "misc1",
                                      "paddle1",
                                      "paddle2",
                                      "paddle3",
                                      "paddle4",
                                      "touchpad"};
    return names;
}

QString keyCombinationName(QKeyCombination key)
{
    QString name;
    for (const auto& [text, modifier] : kModifiers)
        if (key.keyboardModifiers().testFlag(modifier)) name += QString(text) + "+";
    // A key value without a name in the enum gives an empty text, even when modifiers were already
    // collected.
    const char* keyName = QMetaEnum::fromType<Qt::Key>().valueToKey(key.key());
    return keyName ? name + QString::fromLatin1(keyName).mid(4) : QString();
}

std::optional<QKeyCombination> keyCombinationNamed(const QString& name)
{
    // Splitting gives at least one part even for an empty text, so last() below has something to
    // take. The last part is the key and those before it must be modifiers: "Ctrl++" leaves empty
    // parts and is refused, while "Ctrl+Plus" is read.
    const QStringList parts = name.split('+');
    Qt::KeyboardModifiers modifiers;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const auto* found =
            std::find_if(std::begin(kModifiers), std::end(kModifiers), [&](const auto& modifier) {
                return parts[i].trimmed().compare(modifier.first, Qt::CaseInsensitive) == 0;
            });
        if (found == std::end(kModifiers)) return std::nullopt;
        modifiers |= found->second;
    }
    const auto key = keysByLowerName().find(parts.last().trimmed().toLower());
    if (key == keysByLowerName().end()) return std::nullopt;
    return QKeyCombination(modifiers, *key);
}

GamepadSettings parseGamepadIni(const QString& text)
{
    GamepadSettings settings{defaultGamepadMapping(), {}};
    // Lines before the first section header are passed over without being reported as ignored.
    bool inButtons = false;
    for (const QString& raw : text.split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[')) {
            inButtons = line.compare("[buttons]", Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inButtons) continue;
        // Without "=" the index is -1 and both cuts below give the whole line; the check on equals
        // then rejects it before either is used.
        const qsizetype equals = line.indexOf('=');
        const QString button = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        if (equals < 0 || !gamepadButtonNames().contains(button)) {
            settings.ignoredLines << line;
        } else if (value.isEmpty()) {
            // Taking the entry out is what leaves the button unused, since the mapping began with
            // the defaults. A later line for the same button can set it again.
            settings.mapping.erase(button);
        } else if (const auto key = keyCombinationNamed(value)) {
            settings.mapping[button] = *key;
        } else {
            // The button keeps the key it had before this line.
            settings.ignoredLines << line;
        }
    }
    return settings;
}

QString defaultGamepadIniText()
{
    QString text = QString::fromUtf16(
        u"; 手柄按键：每个按键发出一个键盘按键，程序像对待键盘一样处理它。\r\n"
        u"; 键名如 Up Down Left Right Return Escape Space PageUp PageDown F1 … F12 B，\r\n"
        u"; 可加 Ctrl+ Shift+ Alt+（例如 x=Shift+Insert 插入段落）；留空则不用该按键。\r\n"
        u"; 改后重新连接手柄即可生效。按键名：\r\n");
    // The names listed are the ones the parser accepts. The parser trims each line, so the CR
    // before each line feed does no harm when the text is read back.
    text += "; " + gamepadButtonNames().join(' ') + "\r\n[buttons]\r\n";
    for (const auto& [button, key] : defaults())
        text += button + "=" + keyCombinationName(QKeyCombination(key)) + "\r\n";
    return text;
}
