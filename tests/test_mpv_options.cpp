// The player and mpv's options: without one of the options that keep downloaders, scripts, mpv's
// own configuration and key bindings out, the player does not start, and says which; a player
// for the screen looks for the machine's sound device.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <mpv/client.h>

#include <QDir>
#include <QElapsedTimer>
#include <QStringList>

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

// mpv names each output it tries; none at all, or one it does not know, and the program is
// silent on every machine. Which of them opens depends on the machine: none may.
TEST(MpvOptions, APlayerForTheScreenLooksForTheMachinesSoundDevice)
{
    testApplication();
    MpvPlayer player(false);
    ASSERT_TRUE(player.isValid());
    mpv_handle* mpv = player.handle();
    // Opened by hand, without its picture: the player itself waits for a surface to draw on.
    mpv_set_property_string(mpv, "vid", "no");
    mpv_request_log_messages(mpv, "v");
    const QByteArray file =
        QDir(qEnvironmentVariable("MOVREPET_TEST_CLIPS")).filePath("audio.wma").toUtf8();
    const char* load[] = {"loadfile", file.constData(), nullptr};
    ASSERT_GE(mpv_command(mpv, load), 0);

    QStringList tried, unknown;
    bool settled = false;
    QElapsedTimer clock;
    clock.start();
    while (!settled && clock.elapsed() < 20000) {
        const mpv_event* event = mpv_wait_event(mpv, 1.0);
        if (event->event_id != MPV_EVENT_LOG_MESSAGE) continue;
        const auto* message = static_cast<const mpv_event_log_message*>(event->data);
        const QString text = QString::fromUtf8(message->text).trimmed();
        if (qstrcmp(message->prefix, "ao") == 0 && text.startsWith("Trying audio driver"))
            tried.append(text.section('\'', 1, 1));
        if (text.startsWith("Audio output") && text.endsWith("not found!")) unknown.append(text);
        settled = text.startsWith("AO: [") || text.startsWith("Could not open/initialize audio");
    }
    EXPECT_TRUE(settled) << "mpv never said which output plays the sound";
    EXPECT_TRUE(tried.contains("alsa")) << tried.join(' ').toStdString();
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(' ').toStdString();
}

}  // namespace
