#pragma once

#include <QOpenGLWidget>

#include "playback/click_sequence.h"
#include "playback/video_overlay.h"

struct mpv_handle;
struct mpv_render_context;

// Draws the player's video through mpv's OpenGL render API; black while there is no picture.
// Without a player handle (headless use) it only paints black and still reports clicks.
class MpvVideoWidget : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit MpvVideoWidget(mpv_handle* mpv, QWidget* parent = nullptr);
    ~MpvVideoWidget() override;

    // Frees the render context and forgets the handle; the player calls this before it destroys
    // the handle, because the widget may outlive it inside the main window.
    void detachPlayer();

    // mpv can open video only while a render context exists, that is, once the widget has been
    // shown; the player holds back loading until then.
    bool hasRenderContext() const { return render_ != nullptr; }
    // Whether an item is open: with none, the area is plain black rather than the last frame
    // of what played before.
    void setShowingVideo(bool showing);
    void setOverlay(const VideoOverlay& overlay);

signals:
    void clicked();
    void doubleClicked();
    void renderContextReady();

protected:
    void initializeGL() override;
    void paintGL() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void releaseRenderContext();
    void renderFrame();

    mpv_handle* mpv_;
    mpv_render_context* render_ = nullptr;
    bool showingVideo_ = false;
    VideoOverlay overlay_;
    ClickSequence clicks_;
};
