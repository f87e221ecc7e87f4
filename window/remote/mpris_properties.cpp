/*
 * Turns a snapshot of the window into the property map of the player interface and finds what
 * differs between two such maps. Both work on their arguments alone and keep no state, so a caller
 * has to hold on to the earlier map itself.
 */
#include "remote/mpris_properties.h"

#include <QDBusObjectPath>

#include "remote/mpris_values.h"
#include "remote/remote_state.h"

namespace {

QVariantMap metadataOf(const RemoteState& state)
{
    // Wrapped as an object path so that it travels with that D-Bus type and not as a plain string.
    QVariantMap metadata{{"mpris:trackid", QVariant::fromValue(QDBusObjectPath(state.trackId))}};
    if (state.trackId == kNoTrack) return metadata;
    metadata.insert("xesam:title", state.title);
    metadata.insert("xesam:url", state.url);
    // An unknown length is left out and not sent as zero.
    if (state.length > 0) metadata.insert("mpris:length", microsecondsOf(state.length));
    return metadata;
}

}  // namespace

QVariantMap playerProperties(const RemoteState& state)
{
    return {
        {"PlaybackStatus", state.playbackStatus},
        {"LoopStatus", state.loopStatus},
        {"Metadata", metadataOf(state)},
        {"Rate", state.rate},
        {"Volume", state.volume},
        {"CanGoNext", state.canGoNext},
        {"CanGoPrevious", state.canGoPrevious},
        {"CanPlay", state.canPlay},
        {"CanPause", state.canPause},
        {"CanSeek", state.canSeek},
    };
}

QVariantMap changedEntries(const QVariantMap& before, const QVariantMap& after)
{
    QVariantMap changed;
    // Going from Rate 1.0 and Volume 0.5 to Rate 0.5 and Volume 0.5 gives Rate alone. Metadata
    // counts as one value, so a new title brings the whole map. A key found only in before is not
    // reported.
    for (auto entry = after.begin(); entry != after.end(); ++entry)
        if (!before.contains(entry.key()) || before.value(entry.key()) != entry.value())
            changed.insert(entry.key(), entry.value());
    return changed;
}
