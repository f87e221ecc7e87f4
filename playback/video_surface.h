#pragma once

#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <functional>

class QOpenGLContext;
class QOpenGLFramebufferObject;
class QPaintDevice;
struct mpv_handle;
struct mpv_render_context;

// A native window that mpv's render API draws into directly, each frame swapped straight to
// the screen without passing through the window's backing store. What lies over the video is
// painted into the same frame after mpv's picture. It never takes the keyboard or the mouse:
// both go to the widget holding it, as if it were not there.
//
// It draws on the GUI thread, so drawing never waits. mpv hands a frame over a little before
// its display time; it is drawn at once and swapped to the screen by a timer at that time,
// where mpv's own render call would hold the thread until then.
class VideoSurface : public QWindow {
    Q_OBJECT
public:
    // Paints over mpv's picture, on a device the size of the window; it makes a QPainter only
    // when there is something to paint.
    using Painter = std::function<void(QPaintDevice&, const QSize&)>;

    explicit VideoSurface(mpv_handle* mpv, Painter paintOver);
    ~VideoSurface() override;

    // mpv can open video only once its render context exists, made when the window is first
    // shown; the player holds back loading until then.
    bool hasRenderContext() const { return main_.render != nullptr; }
    // Frees the render context and forgets mpv; the player calls this before destroying mpv.
    void detachPlayer();
    // With no item open, black rather than the last frame of what played before.
    void setShowingVideo(bool showing);
    // Draws the frame again soon, for what is painted over it; any thread may ask.
    void redraw();
    // mpv's picture drawn upside down. The player turns the picture half a turn itself for a
    // mirror, and upside down on top of that, left and right come out swapped.
    void setUpsideDown(bool upsideDown);
    // Nothing is drawn while held: the screen keeps the last picture.
    void holdPicture(bool hold);
    // A new native window in place of one lost with its parent's; mpv's render context and the
    // GL context live on.
    void remakeNativeWindow();

    // A second mpv that waits to take over the picture (a seamless repeat). Its frames are
    // drawn off the screen, so it never waits for them, until swapStandby() draws its frame on
    // the screen at once and makes the other one the standby; the player lets it run only
    // then. Null drops it; the player does so before destroying it.
    void setStandby(mpv_handle* standby);
    bool hasStandbyRenderContext() const { return standby_.render != nullptr; }
    void swapStandby();

signals:
    void renderContextReady();
    void standbyRenderContextReady();

protected:
    void exposeEvent(QExposeEvent* event) override;

private:
    // One mpv drawing through a GL context of its own, so that two of them never share GL state.
    struct Renderer {
        mpv_handle* mpv = nullptr;
        QOpenGLContext* gl = nullptr;
        mpv_render_context* render = nullptr;
        QOpenGLFramebufferObject* offScreen = nullptr;  // the standby draws here
    };

    bool makeCurrent(Renderer& renderer);
    bool createRenderContext(Renderer& renderer);
    void releaseRenderContext(Renderer& renderer);
    void watchUpdates();
    void drawFrame();
    void drawStandbyFrame();
    std::chrono::microseconds untilDue() const;
    void present();

    Renderer main_;
    Renderer standby_;
    Painter paintOver_;
    std::atomic<bool> standbyDrawQueued_{false};
    bool showingVideo_ = false;
    std::atomic<bool> drawQueued_{false};
    QTimer drawTimer_;
    // A frame drawn and waiting for its time; what asks to draw meanwhile is drawn after it.
    QTimer presentTimer_;
    bool drawAgain_ = false;
    bool upsideDown_ = false;
    bool held_ = false;
};
