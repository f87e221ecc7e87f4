#pragma once

// What the probes of the real window on a virtual display share: the start of their main(),
// their patience, their checks, xdotool, and a program folder holding a copy of the demo
// tutorial.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

#include "app/main_window.h"
#include "app/message_box_dialogs.h"
#include "playback/mpv_player.h"
#include "scripted_dialogs.h"
#include "wait_until.h"

namespace window_probe {

// A probe takes an argument for each <...> of its usage, "name <this> <that>"; called otherwise,
// it says its usage on standard error, and this is false.
inline bool calledAsUsageSays(int argc, std::string_view usage)
{
    if (argc == std::count(usage.begin(), usage.end(), '<') + 1) return true;
    std::fprintf(stderr, "usage: %.*s\n", int(usage.size()), usage.data());
    return false;
}

// A probe's application. libmpv works only with the C number format, which the application
// has just taken from the environment.
class ProbeApplication : public QApplication {
public:
    ProbeApplication(int& argc, char** argv) : QApplication(argc, argv)
    {
        std::setlocale(LC_NUMERIC, "C");
    }
};

// How long a step may take before it counts as never coming, on a slow (sanitized) build.
inline constexpr int kPatience = 15000;

inline int failures = 0;

inline void check(bool ok, const char* what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what);
    if (!ok) ++failures;
}

// xdotool runs on its own, so a modal window that its keys open does not hold up the rest.
inline void xdotool(const QString& script)
{
    QProcess::startDetached("sh", {"-c", script});
}

// A program folder of its own: MV/ with a copy of the demo tutorial (video and annotation
// file), and system.txt holding `settings` unless that is empty.
class DemoProgramFolder {
public:
    DemoProgramFolder(const QString& demoVideo, const QByteArray& settings)
    {
        const QFileInfo demo(demoVideo);
        QDir(dir_.path()).mkpath("MV");
        video = dir_.path() + "/MV/" + demo.fileName();
        notes = dir_.path() + "/MV/" + demo.completeBaseName() + ".txt";
        QFile::copy(demo.absoluteFilePath(), video);
        QFile::copy(demo.absolutePath() + "/" + demo.completeBaseName() + ".txt", notes);
        if (settings.isEmpty()) return;
        QFile file(dir_.path() + "/system.txt");
        if (file.open(QIODevice::WriteOnly)) file.write(settings);
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;

public:
    QString video;
    QString notes;
};

// The real window over the real player, as the program runs, with the real message boxes.
class RealWindow {
public:
    // Shows the window playing `media`, with `programDir` as the program directory, and waits
    // until it plays on the screen and `ready` holds; false, having said why, if it never does.
    bool start(
        const QString& programDir, const QString& media,
        const std::function<bool()>& ready = [] { return true; })
    {
        if (!player.isValid()) return std::printf("FAIL: no player\n"), false;
        Form1& w = form.emplace(player, dialogs, shell, programDir);
        dialogs.setOwner(&w);
        w.startUp(media, 1920 * 15);
        w.show();
        if (!waitUntil(
                [&] {
                    return w.windowHandle()->isExposed() && player.currentPosition() > 1 && ready();
                },
                kPatience))
            return std::printf("FAIL: %s never played\n", qPrintable(media)), false;
        waitUntil([&] { return w.isActiveWindow(); }, 5000);
        return true;
    }

    MpvPlayer player{false};
    MessageBoxDialogs dialogs;
    RecordingShell shell;
    std::optional<Form1> form;
};

}  // namespace window_probe
