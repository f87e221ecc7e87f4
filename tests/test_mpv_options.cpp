// The player and mpv's options: without one of the options that keep downloaders, scripts, mpv's
// own configuration and key bindings out, the player does not start, and says which.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <mpv/client.h>

#include <cstring>

#include "playback/mpv_player.h"
#include "qt_application.h"

namespace {

// Armed, mpv refuses this option as an older or differently built library would.
const char* refused = nullptr;

}  // namespace

extern "C" int mpv_set_option_string(mpv_handle* handle, const char* name, const char* data)
{
    if (refused && std::strcmp(name, refused) == 0) return MPV_ERROR_OPTION_NOT_FOUND;
    using Set = int (*)(mpv_handle*, const char*, const char*);
    static const auto next = reinterpret_cast<Set>(dlsym(RTLD_NEXT, "mpv_set_option_string"));
    return next(handle, name, data);
}

namespace {

TEST(MpvOptions, APlayerWithoutASafetyOptionDoesNotStart)
{
    testApplication();
    for (const char* option :
         {"ytdl", "load-scripts", "config", "load-auto-profiles", "input-default-bindings",
          "input-builtin-bindings", "input-vo-keyboard", "input-media-keys", "keep-open"}) {
        SCOPED_TRACE(option);
        refused = option;
        MpvPlayer player(true);
        EXPECT_FALSE(player.isValid());
        EXPECT_TRUE(player.refusedOption().startsWith(QString(option) + "="))
            << player.refusedOption().toStdString();
    }
    refused = nullptr;
    MpvPlayer player(true);
    EXPECT_TRUE(player.isValid());
    EXPECT_EQ(player.refusedOption(), QString());
}

}  // namespace
