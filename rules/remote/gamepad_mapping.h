#pragma once

#include <QKeyCombination>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// A gamepad acts as a keyboard: each button sends one key (with its modifiers), and the program
// takes it like the key. Buttons go by the names of the game-controller layer ("a", "dpdown",
// "leftshoulder"). The learner can change the mapping in an ini file:
//
//   [buttons]
//   a=Return
//   x=Shift+Insert
//   y=
//
// An empty value leaves a button unused; a button not named keeps its default.

using GamepadMapping = std::map<QString, QKeyCombination>;

GamepadMapping defaultGamepadMapping();

// Every button name the game-controller layer knows.
const QStringList& gamepadButtonNames();

struct GamepadSettings {
    GamepadMapping mapping;
    QStringList ignoredLines;  // lines that name no known button or key, as written
};

// The defaults, changed by the text's [buttons] section. Any text is accepted.
GamepadSettings parseGamepadIni(const QString& text);

// The file a first start writes: a short explanation and the default mapping.
QString defaultGamepadIniText();

// Key names as the file writes them: "Return", "PageDown", "Shift+Insert".
QString keyCombinationName(QKeyCombination key);
std::optional<QKeyCombination> keyCombinationNamed(const QString& name);
