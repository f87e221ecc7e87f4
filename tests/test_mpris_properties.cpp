/*
 * Checks how a RemoteState becomes the property map of an MPRIS player, and how an earlier and a
 * later map are compared to find the entries that differ. The track's details sit in a nested map
 * under Metadata.
 */
#include <gtest/gtest.h>

#include <QDBusObjectPath>

#include "qstring_printer.h"
#include "remote/mpris_properties.h"
#include "remote/mpris_values.h"
#include "remote/remote_state.h"

namespace {

TEST(MprisProperties, NothingPlayingHasOnlyTheNoTrackId)
{
    const QVariantMap metadata = playerProperties(RemoteState{}).value("Metadata").toMap();
    ASSERT_EQ(metadata.size(), 1);
    EXPECT_EQ(metadata.value("mpris:trackid").value<QDBusObjectPath>().path(), kNoTrack);
}

TEST(MprisProperties, ATrackNamesItsFileAndLengthInMicroseconds)
{
    RemoteState state;
    state.playbackStatus = "Playing";
    state.trackId = trackIdOf("/p/MV/a b.wmv");
    state.title = "a b.wmv";
    state.url = "file:///p/MV/a%20b.wmv";
    state.length = 40.5;
    const QVariantMap metadata = playerProperties(state).value("Metadata").toMap();
    EXPECT_EQ(metadata.value("xesam:title").toString(), "a b.wmv");
    EXPECT_EQ(metadata.value("xesam:url").toString(), "file:///p/MV/a%20b.wmv");
    // MPRIS wants a signed 64-bit count of microseconds, and the type of the QVariant decides the
    // type sent over D-Bus. 40.5 s becomes 40500000.
    EXPECT_EQ(metadata.value("mpris:length").metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(metadata.value("mpris:length").toLongLong(), 40500000);

    // A length not known yet is left out rather than given as 0.
    state.length = 0;
    EXPECT_FALSE(playerProperties(state).value("Metadata").toMap().contains("mpris:length"));
}

TEST(MprisProperties, OnlyWhatChangedIsTold)
{
    RemoteState state;
    state.playbackStatus = "Playing";
    const QVariantMap before = playerProperties(state);
    EXPECT_TRUE(changedEntries(before, playerProperties(state)).isEmpty());

    state.rate = 0.5;
    state.trackId = trackIdOf("/x.wmv");
    const QVariantMap changed = changedEntries(before, playerProperties(state));
    // The track id lies inside Metadata, so changing it brings that whole entry. The unchanged
    // playback status is absent, and the keys come sorted because QVariantMap is ordered.
    EXPECT_EQ(changed.keys(), (QStringList{"Metadata", "Rate"}));
    EXPECT_EQ(changed.value("Rate").toDouble(), 0.5);
}

}  // namespace
