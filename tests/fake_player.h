#pragma once

#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

#include "playback/click_sequence.h"
#include "playback/media_player.h"

// The video area without a video: it turns the mouse into the player's click events the way
// the real one does.
class FakeVideo : public QWidget {
public:
    explicit FakeVideo(MediaPlayer& player) : player_(player) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton
            && clicks_.released(rect().contains(event->position().toPoint())))
            emit player_.clicked();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) return;
        clicks_.doubleClicked();
        emit player_.doubleClicked();
    }

private:
    MediaPlayer& player_;
    ClickSequence clicks_;
};

// A player that decodes nothing: it keeps the play list, position and settings the way the
// real adapter promises, and records the commands it was given. The player contract suite runs
// the same cases against it and the real one, so that it keeps to what mpv does.
class FakePlayer : public MediaPlayer {
public:
    using Loop = PlayLoop;
    // What decoding an address would find, where a test says; any other address opens, and
    // plays `length` seconds with frames of `frame`.
    struct Media {
        bool opens = true;
        double length = 0;
        double frame = 0;
    };

    QStringList playlist;
    QStringList commands;
    QList<double> seeks;     // exact seeks, in turn
    QList<double> previews;  // keyframe seeks while dragging
    bool playing = false;
    double position = 0;
    double length = 0;
    double rate = 1.0;
    QList<double> refusedRates;  // speeds canPlayAtRate() turns down
    bool mirrored = false;
    bool seamless = false;
    double clock = 0;      // wall seconds, moved on only by advance()
    bool seeking = false;  // a seek slow to land, for as long as a test says
    bool landing = false;  // a seek asked for lands as soon as time passes
    double frame = 0.04;   // 25 frames a second
    int volumeLevel = 100;
    bool fullScreen = false;
    bool autoStart = true;
    QString version = "mpv 0.35.1";
    QHash<QString, Media> media;
    int current = -1;     // the item handed to the decoder, -1 for none
    bool failed = false;  // that item did not open
    std::optional<Loop> loop;     // the loop armed now
    std::vector<PlayLoop> ahead;  // the loops forecast after it
    // Each new loop armed, with the forecast in effect just before it.
    std::vector<std::pair<PlayLoop, std::vector<PlayLoop>>> armed;
    VideoOverlay overlay;  // what is drawn over the video now
    // Owned by whichever window adopts it, like the real player's video widget.
    QPointer<QWidget> video = newVideo();
    QWidget* newVideo() { return new FakeVideo(*this); }

    ~FakePlayer() override { delete video.data(); }

    bool isOpen() const { return current >= 0 && !failed; }

    void setUrl(const QString& address) override
    {
        commands << "url:" + address;
        if (address.isEmpty()) {
            unload();
            return;
        }
        playlist = QStringList{address};
        load(0, autoStart);
    }
    QString url() const override { return current >= 0 ? playlist.value(current) : QString(); }
    void appendItem(const QString& path) override
    {
        commands << "append:" + path;
        if (!path.isEmpty()) playlist << path;
    }
    void clearPlaylist() override
    {
        commands << "clear";
        unload();
    }
    void play() override
    {
        commands << "play";
        if (!isOpen()) {
            if (!playlist.isEmpty()) load(std::max(current, 0), true);
            return;
        }
        // At the end it starts again.
        if (length > 0 && position >= length) position = 0;
        playing = true;
    }
    void pause() override
    {
        commands << "pause";
        playing = false;
    }
    void stop() override
    {
        commands << "stop";
        playing = false;
        position = 0;
    }
    double currentPosition() const override { return position; }
    void setCurrentPosition(double seconds) override
    {
        seeks << seconds;
        if (!isOpen() || !std::isfinite(seconds)) return;
        position = std::max(seconds, 0.0);
        landing = true;
    }
    bool isSeeking() const override { return seeking || landing; }
    void previewPosition(double seconds) override
    {
        previews << seconds;
        if (isOpen() && std::isfinite(seconds)) position = std::max(seconds, 0.0);
    }
    void stepFrame(bool forward) override
    {
        commands << (forward ? "frame-step" : "frame-back-step");
        if (!isOpen()) return;
        playing = false;
        position = std::max(0.0, position + (forward ? frame : -frame));
        emit frameStepped();
    }
    double duration() const override { return isOpen() ? length : 0; }
    double frameDuration() const override { return isOpen() ? frame : 0; }
    void setLoopSegment(double start, double end, int jumps) override
    {
        if (!std::isfinite(start) || !std::isfinite(end) || !(start < end) || jumps < 1) {
            clearLoopSegment();
            return;
        }
        if (!loop || loop->start != start || loop->end != end)
            armed.push_back({{start, end, jumps}, ahead});
        loop = Loop{start, end, jumps};
    }
    void clearLoopSegment() override { loop.reset(); }
    void setLoopsAhead(const std::vector<PlayLoop>& loops) override { ahead = loops; }
    // Plays the armed loop to its end the way the real player does: back to its start, one
    // jump fewer, reported. False when no jump is left to make.
    bool finishLoopPass()
    {
        if (!loop || loop->jumps < 1) return false;
        position = loop->start;
        --loop->jumps;
        emit segmentLooped();
        return true;
    }
    // mpv's own limits for its speed factor, and those a test refuses besides.
    bool canPlayAtRate(double r) const override
    {
        return std::isfinite(r) && r >= 0.01 && r <= 100.0 && !refusedRates.contains(r);
    }
    // Lets `seconds` of wall time pass. A playing item moves on at its rate; at the end of an
    // armed loop it goes back to the loop's start, as the real player does, and at the end of
    // the media it has ended.
    void advance(double seconds)
    {
        clock += seconds;
        landing = false;
        if (!playing) return;
        const double next = position + seconds * rate;
        if (loop && position < loop->end && next >= loop->end && finishLoopPass()) return;
        position = length > 0 ? std::min(next, length) : next;
        if (length > 0 && position >= length) {
            playing = false;
            emit playStateChange(MediaEnded);
        }
    }
    void setRate(double r) override
    {
        if (std::isfinite(r)) rate = std::clamp(r, 0.01, 100.0);
    }
    int volume() const override { return volumeLevel; }
    void setVolume(int v) override { volumeLevel = std::clamp(v, 0, 100); }
    void setAutoStart(bool on) override { autoStart = on; }
    bool isFullScreen() const override { return fullScreen; }
    void setFullScreen(bool on) override
    {
        if (on == fullScreen) return;
        fullScreen = on;
        emit fullScreenChanged(on);
    }
    void setMirrored(bool on) override { mirrored = on; }
    void setSeamlessLoop(bool on) override { seamless = on; }
    QString versionInfo() const override { return version; }
    QWidget* videoWidget() override { return video; }
    void setOverlay(const VideoOverlay& o) override { overlay = o; }

private:
    // Hands item `index` to the decoder; nothing of the item before carries over. One that
    // does not open is reported once the event loop runs, as the real player's is.
    void load(int index, bool start)
    {
        loop.reset();
        ahead.clear();
        current = index;
        position = 0;
        const auto found = media.constFind(url());
        failed = found != media.cend() && !found->opens;
        if (found != media.cend() && found->opens) {
            length = found->length;
            frame = found->frame;
        }
        playing = start && !failed;
        if (failed)
            QMetaObject::invokeMethod(
                this, [this, address = url()] { emit loadFailed(address); }, Qt::QueuedConnection);
    }
    void unload()
    {
        loop.reset();
        ahead.clear();
        playlist.clear();
        current = -1;
        failed = false;
        playing = false;
        position = 0;
    }
};
