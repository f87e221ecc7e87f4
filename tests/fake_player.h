#pragma once

#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <algorithm>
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
// real adapter promises, and records the commands it was given.
class FakePlayer : public MediaPlayer {
public:
    using Loop = PlayLoop;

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
    bool seeking = false;  // what isSeeking() says
    double frame = 0.04;   // 25 frames a second
    int volumeLevel = 100;
    bool fullScreen = false;
    QString version = "mpv 0.35.1";
    std::optional<Loop> loop;     // the loop armed now
    std::vector<PlayLoop> ahead;  // the loops forecast after it
    // Each new loop armed, with the forecast in effect just before it.
    std::vector<std::pair<PlayLoop, std::vector<PlayLoop>>> armed;
    VideoOverlay overlay;  // what is drawn over the video now
    // Owned by whichever window adopts it, like the real player's video widget.
    QPointer<QWidget> video = newVideo();
    QWidget* newVideo() { return new FakeVideo(*this); }

    ~FakePlayer() override { delete video.data(); }

    void setUrl(const QString& address) override
    {
        commands << "url:" + address;
        loop.reset();
        playlist = address.isEmpty() ? QStringList() : QStringList{address};
        position = 0;
        playing = !address.isEmpty();
    }
    QString url() const override { return playlist.value(0); }
    void appendItem(const QString& path) override
    {
        commands << "append:" + path;
        playlist << path;
    }
    void clearPlaylist() override
    {
        commands << "clear";
        loop.reset();
        playlist.clear();
        playing = false;
    }
    void play() override
    {
        commands << "play";
        playing = !playlist.isEmpty();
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
        position = seconds;
    }
    bool isSeeking() const override { return seeking; }
    void previewPosition(double seconds) override
    {
        previews << seconds;
        position = seconds;
    }
    void stepFrame(bool forward) override
    {
        commands << (forward ? "frame-step" : "frame-back-step");
        playing = false;
        position = std::max(0.0, position + (forward ? frame : -frame));
        emit frameStepped();
    }
    double duration() const override { return length; }
    double frameDuration() const override { return frame; }
    void setLoopSegment(double start, double end, int jumps) override
    {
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
    bool canPlayAtRate(double r) const override { return !refusedRates.contains(r); }
    // Lets `seconds` of wall time pass. A playing item moves on at its rate; at the end of an
    // armed loop it goes back to the loop's start, as the real player does, and at the end of
    // the media it has ended.
    void advance(double seconds)
    {
        clock += seconds;
        if (!playing) return;
        const double next = position + seconds * rate;
        if (loop && position < loop->end && next >= loop->end && finishLoopPass()) return;
        position = length > 0 ? std::min(next, length) : next;
        if (length > 0 && position >= length) {
            playing = false;
            emit playStateChange(MediaEnded);
        }
    }
    void setRate(double r) override { rate = r; }
    int volume() const override { return volumeLevel; }
    void setVolume(int v) override { volumeLevel = std::clamp(v, 0, 100); }
    void setAutoStart(bool) override {}
    bool isFullScreen() const override { return fullScreen; }
    void setFullScreen(bool on) override
    {
        fullScreen = on;
        emit fullScreenChanged(on);
    }
    void setMirrored(bool on) override { mirrored = on; }
    void setSeamlessLoop(bool on) override { seamless = on; }
    QString versionInfo() const override { return version; }
    QWidget* videoWidget() override { return video; }
    void setOverlay(const VideoOverlay& o) override { overlay = o; }
};
