#pragma once

#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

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

    // mpv can open video only once its render context exists; the player holds back loading
    // until then.
    bool hasRenderContext() const { return render_ != nullptr; }
    // Frees the render context and forgets mpv; the player calls this before destroying mpv.
    void detachPlayer();
    // With no item open, black rather than the last frame of what played before.
    void setShowingVideo(bool showing);
    // Draws the frame again soon, for what is painted over it; any thread may ask.
    void redraw();
    // mpv's picture drawn upside down. The player turns the picture half a turn itself for a
    // mirror, and upside down on top of that, left and right come out swapped.
    void setUpsideDown(bool upsideDown);
    // While kept, mpv's picture is drawn into a framebuffer of its own and copied to the
    // screen, so that what is painted over it can change often (a segment bar following the
    // position, a countdown) without mpv drawing the same frame again for each change. Not
    // kept, mpv draws straight to the screen, which is cheaper for each new frame, and draws
    // again for the rare change over the picture.
    void keepPicture(bool keep);
    // Nothing is drawn while held: the screen keeps the last picture.
    void holdPicture(bool hold);
    // A new native window in place of one lost with its parent's; mpv's render context and the
    // GL context live on.
    void remakeNativeWindow();

signals:
    void renderContextReady();

protected:
    void exposeEvent(QExposeEvent* event) override;

private:
    bool hasContext();
    bool makeCurrent();
    void createRenderContextOffscreen();
    void createRenderContext();
    void releaseRenderContext();
    void drawFrame();
    static bool canKeepPicture();
    void renderPicture(unsigned framebuffer, const QSize& pixels);
    void showPicture(const QSize& pixels);
    std::chrono::microseconds untilDue() const;
    void present();

    mpv_handle* mpv_;
    Painter paintOver_;
    QOpenGLContext* gl_ = nullptr;
    mpv_render_context* render_ = nullptr;
    bool keepPicture_ = false;
    std::unique_ptr<QOpenGLFramebufferObject> picture_;  // mpv's last picture, while kept
    bool pictureStale_ = true;
    bool swapReported_ = false;  // the frame being presented has a picture mpv drew for it
    bool showingVideo_ = false;
    std::atomic<bool> drawQueued_{false};
    QTimer drawTimer_;
    // A frame drawn and waiting for its time; what asks to draw meanwhile is drawn after it.
    QTimer presentTimer_;
    bool drawAgain_ = false;
    bool upsideDown_ = false;
    bool held_ = false;
};
