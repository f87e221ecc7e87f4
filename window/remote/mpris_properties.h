#pragma once

#include <QVariantMap>

struct RemoteState;

// The player interface's properties as the bus carries them, all but Position, which clients
// read when they want it and follow through Seeked.
QVariantMap playerProperties(const RemoteState& state);

// The entries of `after` that are new or differ from `before`.
QVariantMap changedEntries(const QVariantMap& before, const QVariantMap& after);
