// The endless repeat over a long run, for bench/soak: the real window against the real headless
// player repeats one segment of a tutorial of its own with the count "endless".
//
//   soak_probe <clip> <start> <end> <loops> <frame duration in s>
//
// The position is read every millisecond. A jump is the position going back; it is missed when
// the position passes the segment's end by more than one frame, and doubled when it comes
// before the segment has played past its middle. The repeat counter is compared with the jumps
// in the middle of every pass. Resident memory is read at the 100th and the last jump. A line
// every 100 jumps, then the summary line:
//   soak: loops=<n> missed=<n> doubled=<n> counter_drift=<largest> rss_growth_kib=<100th..last>
//         timeline_jumps=<n>
// where timeline_jumps counts the jumps made inside the timeline of the passes (无缝复读), as
// against those that opened it.
#include <QApplication>
#include <QTimer>
#include <mpv/client.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "probe_window.h"
#include "segments/repeat_count.h"

namespace {

long residentKib()
{
    long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%*d %ld", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    return pages * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Watch {
    double start = 0;
    double end = 0;
    double frame = 0;
    int jumps = 0;
    int missed = 0;
    int doubled = 0;
    int counterDrift = 0;
    long rssAt100 = 0;
    double last = 0;
    double highest = 0;
    bool passMissed = false;
    int counterAtStart = 0;

    // One reading of the position and the window's repeat counter; true once `loops` jumps
    // have been seen.
    bool read(double position, int counter, int loops)
    {
        if (position < last - 0.25) {
            if (jumps > 0 && highest < (start + end) / 2) ++doubled;
            ++jumps;
            highest = position;
            passMissed = false;
            if (jumps == 100) rssAt100 = residentKib();
            if (jumps % 100 == 0) {
                std::printf("loops=%d missed=%d doubled=%d rss_kib=%ld\n", jumps, missed, doubled,
                            residentKib());
                std::fflush(stdout);
            }
        }
        highest = std::max(highest, position);
        if (jumps > 0 && position > end + frame && !passMissed) {
            passMissed = true;
            ++missed;
        }
        if (jumps > 0 && std::abs(position - (start + end) / 2) < 0.05)
            counterDrift = std::max(counterDrift, std::abs(counter - counterAtStart - jumps));
        last = position;
        return jumps >= loops;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: soak_probe <clip> <start> <end> <loops> <frame duration>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    Watch watch;
    watch.start = QByteArray(argv[2]).toDouble();
    watch.end = QByteArray(argv[3]).toDouble();
    const int loops = QByteArray(argv[4]).toInt();
    watch.frame = QByteArray(argv[5]).toDouble();
    ProbeWindow probe;
    if (!probe.open("soak_probe", QString::fromLocal8Bit(argv[1]), watch.start, watch.end,
                    kEndlessRepeatCount))
        return 1;
    Form1& window = *probe.window;
    MpvPlayer& player = probe.player;

    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    bool looping = false;
    // Asked of mpv once a pass, in the middle of it, where waiting a moment changes no jump.
    const auto onTimeline = [&] {
        char* path = mpv_get_property_string(player.handle(), "path");
        const bool timeline = path && QByteArray(path).startsWith("edl://");
        mpv_free(path);
        return timeline;
    };
    int timelineJumps = 0;
    int jumpsSeen = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (looping && watch.jumps > jumpsSeen
            && player.currentPosition() > (watch.start + watch.end) / 2) {
            jumpsSeen = watch.jumps;
            if (onTimeline() && watch.jumps > 1) ++timelineJumps;
        }
        if (!looping) {
            if (window.SongLen <= 0) return;
            looping = true;
            window.leftlist_DblClick(1);  // row 1 holds the record at end
            watch.counterAtStart = window.replayok;
            return;
        }
        if (!watch.read(player.currentPosition(), window.replayok, loops)) return;
        poll.stop();
        std::printf("soak: loops=%d missed=%d doubled=%d counter_drift=%d rss_growth_kib=%ld "
                    "timeline_jumps=%d\n",
                    watch.jumps, watch.missed, watch.doubled, watch.counterDrift,
                    residentKib() - watch.rssAt100, timelineJumps);
        app.quit();
    });
    poll.start(1);
    return QApplication::exec();
}
