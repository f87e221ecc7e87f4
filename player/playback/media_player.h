#pragma once

#include <QObject>
#include <QString>

#include <vector>

#include "playback/play_loop.h"
#include "playback/video_overlay.h"

class QWidget;

// What the main window asks of the embedded media player. The real one sits on libmpv; the
// tests drive the window against a fake. Play state 8 is "the current item played to its end".
// No operation waits for the player's engine, reads included: the GUI thread that calls them
// may be the one drawing the video the engine waits for. What an operation sets is in effect
// for the reads at once; what the engine reports arrives through the event loop.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr int MediaEnded = 8;

    using QObject::QObject;
    ~MediaPlayer() override = default;

    // Setting the address makes it the whole play list and, with auto-start, starts it; "" unloads.
    virtual void setUrl(const QString& address) = 0;
    virtual QString url() const = 0;
    virtual void appendItem(const QString& path) = 0;
    virtual void clearPlaylist() = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    // Leaves the item at position 0; a later play() starts it again.
    virtual void stop() = 0;

    // The position last reported, moved on by the wall time since then times the rate, so a
    // timer reading it between two reports sees it advance.
    virtual double currentPosition() const = 0;
    // Exact: playback goes on from that very frame.
    virtual void setCurrentPosition(double seconds) = 0;
    // A position set has not landed yet: the frame there is not on the screen.
    virtual bool isSeeking() const = 0;
    // Quick and rough, for showing frames while the learner drags along the segment bar: the
    // frame shown is the keyframe near `seconds`. An exact seek follows when the drag ends.
    virtual void previewPosition(double seconds) = 0;
    // One frame forward or back, left paused there; frameStepped() once the new position is
    // known.
    virtual void stepFrame(bool forward) = 0;
    virtual double duration() const = 0;
    // How long one frame of the video shows; 0 while not known.
    virtual double frameDuration() const = 0;

    // Plays start..end again `jumps` times: at end the player itself goes back to start, before
    // any frame at or after end is shown, and reports each jump with segmentLooped(). After the
    // last jump it plays on past end. A position already past end is not caught until a seek
    // brings it back. Loading another item clears the loop.
    virtual void setLoopSegment(double start, double end, int jumps) = 0;
    virtual void clearLoopSegment() = 0;
    // The loops that playback running on meets after the one set, in turn, each as the window
    // will set it there. Only a forecast: the loop set decides, and a forecast that proves
    // wrong costs nothing but the seamless first jump of the loop set instead.
    virtual void setLoopsAhead(const std::vector<PlayLoop>& loops) = 0;
    // On, each jump back of the loop is seamless: the first frame of the next pass follows the
    // last of this one on time and the sound runs on. Off, the player jumps back as a seek does.
    // Positions, jumps and what follows the loop are the same either way.
    virtual void setSeamlessLoop(bool on) = 0;

    // Whether the player can play at this speed factor at all.
    virtual bool canPlayAtRate(double rate) const = 0;
    virtual void setRate(double rate) = 0;
    virtual int volume() const = 0;
    // Clamped to 0..100; read volume() back for the effective value.
    virtual void setVolume(int volume) = 0;
    // Off, a new address is loaded without starting.
    virtual void setAutoStart(bool on) = 0;

    virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;

    // Left and right swapped, as in a mirror, from the next frame shown on; it holds for the
    // items that follow until it is changed. The picture is turned on the GPU as it is drawn.
    virtual void setMirrored(bool on) = 0;

    virtual QString versionInfo() const = 0;

    // The widget that shows the video, placed by the main window.
    virtual QWidget* videoWidget() = 0;
    // Drawn over the video after each frame until replaced; an empty overlay draws nothing.
    virtual void setOverlay(const VideoOverlay& overlay) = 0;

signals:
    void playStateChange(int newState);
    void clicked();
    void doubleClicked();
    void fullScreenChanged(bool on);
    void segmentLooped();
    void frameStepped();
    // The item could not be opened or decoded; it will not play and will not "end".
    void loadFailed(const QString& address);
};
