#pragma once

#include <QString>
#include <Qt>

#include <optional>
#include <span>

// Keys a presentation clicker sends besides arrows, Enter and Esc. They run their command
// whatever the keyboard-control mode, like Space, since a clicker has no way to switch it on.

enum class RemoteCommand { PreviousSegment, NextSegment, PlayPause };

struct RemoteKey {
    Qt::Key key;
    RemoteCommand command;
};

std::span<const RemoteKey> remoteKeys();

// The command of a virtual-key code (key_codes.h), if it is one of the keys above.
std::optional<RemoteCommand> remoteKeyCommand(int keyCode);

// What the help texts call the command.
QString remoteCommandName(RemoteCommand command);
