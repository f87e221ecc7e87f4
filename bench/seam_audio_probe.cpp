// The sound across the jump back of a repeat, for bench/seam_audio: the libmpv adapter, headless
// (mpv's null audio output, which keeps the time of a real device), repeats start..end of a clip
// `plays` times, seamless or not. Every millisecond it asks each mpv of the player what it is
// playing (audio-pts, the time of the sample leaving the output now).
//
//   seam_audio_probe <clip> <start> <end> <plays> <on|off>
//
// mpv ends a pass once its output has played the pass's sound to the end (it reports no
// audio-pts while the output drains, the last few tenths of a second), and the player says so
// at once with segmentLooped(). At each jump back, the sound's gap is the time from that
// report to where the first reading past the start of the next pass puts that pass's first
// sample: 0 is a continuous sound, more is silence. Where the two mpvs both play, their sounds
// overlap (an echo); the longest such stretch is reported too. One line per jump, then
//   seam_audio: seamless=<on|off> jumps=<n> gap_ms=<median>/<worst> overlap_ms=<worst>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <mpv/client.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "playback/mpv_player.h"

namespace {

std::optional<double> audioPts(mpv_handle* mpv)
{
    double pts = 0;
    int paused = 0;
    if (mpv_get_property(mpv, "pause", MPV_FORMAT_FLAG, &paused) < 0 || paused) return std::nullopt;
    if (mpv_get_property(mpv, "audio-pts", MPV_FORMAT_DOUBLE, &pts) < 0) return std::nullopt;
    return pts;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: seam_audio_probe <clip> <start> <end> <plays> <on|off>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const double start = QByteArray(argv[2]).toDouble();
    const double end = QByteArray(argv[3]).toDouble();
    const int plays = QByteArray(argv[4]).toInt();
    const bool seamless = QByteArray(argv[5]) == "on";

    MpvPlayer player(true);
    if (!player.isValid()) return 1;
    player.setSeamlessLoop(seamless);
    player.setUrl(QString::fromLocal8Bit(argv[1]));
    player.setCurrentPosition(start - 1.0);
    player.setLoopSegment(start, end, plays - 1);

    struct Reading {
        double at;
        double pts;
    };
    std::map<mpv_handle*, std::optional<Reading>> lastOf;  // every mpv seen playing
    std::optional<double> passEnded;  // when the player said the last pass ended
    double overlapSince = -1;
    double overlapWorst = 0;
    std::vector<double> gaps;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&player, &MediaPlayer::segmentLooped,
                     [&] { passEnded = double(clock.nsecsElapsed()) / 1e9; });

    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        lastOf.try_emplace(player.handle());
        const double now = double(clock.nsecsElapsed()) / 1e9;
        int sounding = 0;
        std::optional<Reading> heard;
        for (auto& [mpv, last] : lastOf) {
            const std::optional<double> pts = audioPts(mpv);
            const bool advancing = pts && last && *pts > last->pts;
            if (pts) last = Reading{now, *pts};
            if (!advancing) continue;
            ++sounding;
            if (!heard || pts < heard->pts) heard = Reading{now, *pts};
        }
        if (sounding > 1 && overlapSince < 0) overlapSince = now;
        if (sounding <= 1 && overlapSince >= 0) {
            overlapWorst = std::max(overlapWorst, now - overlapSince);
            overlapSince = -1;
        }
        if (heard && passEnded && heard->pts >= start && heard->pts < (start + end) / 2) {
            const double firstSample = heard->at - (heard->pts - start);
            gaps.push_back((firstSample - *passEnded) * 1000);
            std::printf("jump %zu: gap_ms=%.1f\n", gaps.size(), gaps.back());
            std::fflush(stdout);
            passEnded.reset();
        }
        if (int(gaps.size()) >= plays - 1
            || double(clock.elapsed()) > 1000 * (plays + 5) * (end - start + 1)) {
            poll.stop();
            std::vector<double> sorted = gaps;
            std::sort(sorted.begin(), sorted.end());
            const double median = sorted.empty() ? -1 : sorted[sorted.size() / 2];
            const double worst = sorted.empty() ? -1 : sorted.back();
            std::printf("seam_audio: seamless=%s jumps=%zu gap_ms=%.1f/%.1f overlap_ms=%.1f\n",
                        seamless ? "on" : "off", gaps.size(), median, worst, overlapWorst * 1000);
            app.quit();
        }
    });
    poll.start(1);
    return QApplication::exec();
}
