#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>

struct mpv_handle;

// Both are sent without waiting; the reply arrives as an event with id `reply`. False when not
// sent.
bool sendMpvCommand(mpv_handle* mpv, uint64_t reply, const QStringList& args);

// Options that hold for one item only, such as where it starts.
using ItemOptions = QList<QPair<QByteArray, QByteArray>>;
// Opens `target` in place of what plays, with `options` for it alone. The arguments go by name,
// which every mpv since 0.35 reads alike.
bool sendMpvLoad(mpv_handle* mpv, uint64_t reply, const QString& target,
                 const ItemOptions& options);
