#pragma once

#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "playback/mpv_player.h"
#include "probe_folder.h"
#include "scripted_dialogs.h"

// The real window on the real headless player, started on the clip as a tutorial of its own
// (records at start and end, repeat on with the given count). Members are destroyed window
// first, player next.
struct ProbeWindow {
    QTemporaryDir folder;
    QString tutorial;
    ScriptedDialogs dialogs;
    RecordingShell shell;
    MpvPlayer player{true};
    std::unique_ptr<Form1> window;

    // False, with the reason on standard error, when the folder or the player cannot be had.
    // setUpPlayer runs before the window takes the player.
    bool open(const char* probe, const QString& clip, double start, double end, int plays,
              const std::function<bool(MpvPlayer&)>& setUpPlayer = {})
    {
        if (!folder.isValid()
            || !makeProgramFolder(folder.path(), clip, start, end, plays, tutorial)) {
            std::fprintf(stderr, "%s: cannot make the program folder\n", probe);
            return false;
        }
        if (!player.isValid() || (setUpPlayer && !setUpPlayer(player))) {
            std::fprintf(stderr, "%s: no player\n", probe);
            return false;
        }
        window = std::make_unique<Form1>(player, dialogs, shell, folder.path());
        window->startUp(tutorial, 1920 * 15);
        return true;
    }
};
