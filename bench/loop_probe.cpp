// The program's repeat, for bench/loop: the real window against the real headless player on a
// tutorial of its own, with mpv's JSON IPC served so that the bench watches the frames.
//
//   loop_probe <clip> <start> <end> <plays> <ipc socket> on|off
//
// The last argument is 无缝复读: on, as shipped, the passes play on one timeline; off, each
// jump is mpv's A-B loop. It prints "ready" once the tutorial plays with its length known. A
// line "go" on standard input double-clicks the segment start..end, which then repeats <plays>
// times; the end of standard input closes the program.
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <mpv/client.h>

#include <clocale>
#include <cstdio>
#include <unistd.h>

#include "probe_window.h"

int main(int argc, char* argv[])
{
    const bool seamless = argc == 7 && QByteArray(argv[6]) == "on";
    if (argc != 7 || (!seamless && QByteArray(argv[6]) != "off")) {
        std::fprintf(stderr,
                     "usage: loop_probe <clip> <start> <end> <plays> <ipc socket> on|off\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    ProbeWindow probe;
    const auto serveIpc = [socket = argv[5]](MpvPlayer& player) {
        return mpv_set_property_string(player.handle(), "input-ipc-server", socket) >= 0;
    };
    if (!probe.open("loop_probe", QString::fromLocal8Bit(argv[1]), QByteArray(argv[2]).toDouble(),
                    QByteArray(argv[3]).toDouble(), QByteArray(argv[4]).toInt(), serveIpc))
        return 1;
    Form1& window = *probe.window;
    // The menu item, as the learner switches it.
    if (window.seamlessrepeat->isChecked() != seamless) window.seamlessrepeat->trigger();

    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, [&] {
        if (window.SongLen <= 0) return;
        ready.stop();
        std::printf("ready\n");
        std::fflush(stdout);
    });
    ready.start(50);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64];
        const ssize_t got = read(STDIN_FILENO, line, sizeof line);
        if (got <= 0) {
            input.setEnabled(false);
            app.quit();
        } else if (QByteArray(line, got).startsWith("go")) {
            window.leftlist_DblClick(1);  // row 1 holds the record at end
        }
    });
    return QApplication::exec();
}
