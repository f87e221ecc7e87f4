/*
 * Finds the command of a clicker key in one table, which remoteKeys() also hands out whole. Two
 * keys may share a command, as F5 and B do.
 */
#include "remote/remote_keys.h"

#include <QCoreApplication>

#include <algorithm>

#include "input/key_codes.h"

namespace {

// Clickers send B or "." for "blank screen"; "." is left to the frame step.
constexpr RemoteKey kRemoteKeys[] = {
    {Qt::Key_PageDown, RemoteCommand::NextSegment},
    {Qt::Key_PageUp, RemoteCommand::PreviousSegment},
    {Qt::Key_F5, RemoteCommand::PlayPause},
    {Qt::Key_B, RemoteCommand::PlayPause},
};

}  // namespace

std::span<const RemoteKey> remoteKeys()
{
    return kRemoteKeys;
}

std::optional<RemoteCommand> remoteKeyCommand(int keyCode)
{
    const auto* found = std::find_if(
        std::begin(kRemoteKeys), std::end(kRemoteKeys), [keyCode](const RemoteKey& entry) {
            // Code 0 matches nothing, even if a table key itself had the code 0.
            return keyCode != 0 && virtualKeyCode(entry.key, {}) == keyCode;
        });
    if (found == std::end(kRemoteKeys)) return std::nullopt;
    return found->command;
}

QString remoteCommandName(RemoteCommand command)
{
    switch (command) {
    case RemoteCommand::PreviousSegment: return QCoreApplication::translate("Remotes", "上一段落");
    case RemoteCommand::NextSegment: return QCoreApplication::translate("Remotes", "下一段落");
    case RemoteCommand::PlayPause: return QCoreApplication::translate("Remotes", "暂停/播放");
    }
    // Reached only by a value without a case above; a new command needs its own case or its name
    // stays empty.
    return {};
}
