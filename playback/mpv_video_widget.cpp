/*
 * Draws mpv's video into a Qt OpenGL widget, paints the overlay on top and turns mouse events into
 * click signals. The render context is made in initializeGL and freed through releaseRenderContext
 * on detach, destruction or loss of the GL context. When mpv reports an update, a repaint is
 * queued to the GUI thread, where paintGL clears to black, draws the frame and then the overlay.
 * The swap that follows is reported back to mpv.
 */
#include "playback/mpv_video_widget.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <mpv/render_gl.h>

namespace {

void* procAddress(void*, const char* name)
{
    // Resolves only against the context current on the calling thread; initializeGL runs with the
    // widget's own one current.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

// Called on one of mpv's threads: only ask the GUI thread for a repaint.
void onRenderUpdate(void* widget)
{
    QMetaObject::invokeMethod(static_cast<MpvVideoWidget*>(widget), qOverload<>(&QWidget::update),
                              Qt::QueuedConnection);
}

} // namespace

MpvVideoWidget::MpvVideoWidget(mpv_handle* mpv, QWidget* parent) : QOpenGLWidget(parent), mpv_(mpv)
{
    connect(this, &QOpenGLWidget::frameSwapped, this, [this] {
        // Swaps also happen with no render context, when only black or the overlay was painted.
        if (render_)
            mpv_render_context_report_swap(render_);
    });
}

MpvVideoWidget::~MpvVideoWidget()
{
    releaseRenderContext();
    // The base class destroys the GL context after this body; its last signal must not call a
    // member of this class, which is gone by then.
    if (QOpenGLContext* gl = context()) disconnect(gl, nullptr, this, nullptr);
}

void MpvVideoWidget::detachPlayer()
{
    // Freed before the handle is forgotten, since mpv wants its render context gone before the
    // player is destroyed. With mpv_ null, a later initializeGL makes no new one.
    releaseRenderContext();
    mpv_ = nullptr;
}

void MpvVideoWidget::initializeGL()
{
    // Reparenting to another window replaces the GL context; the render context dies with it
    // and is made again here.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
            &MpvVideoWidget::releaseRenderContext, Qt::UniqueConnection);
    if (!mpv_ || render_)
        return;
    mpv_opengl_init_params glInit{procAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    // On failure the widget stays black and renderContextReady is not emitted.
    if (mpv_render_context_create(&render_, mpv_, params) < 0) {
        render_ = nullptr;
        return;
    }
    mpv_render_context_set_update_callback(render_, onRenderUpdate, this);
    emit renderContextReady();
}

void MpvVideoWidget::setShowingVideo(bool showing)
{
    if (showing == showingVideo_) return;
    showingVideo_ = showing;
    update();
}

void MpvVideoWidget::setOverlay(const VideoOverlay& overlay)
{
    if (overlay == overlay_) return;
    overlay_ = overlay;
    update();
}

void MpvVideoWidget::paintGL()
{
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    if (render_ && showingVideo_) renderFrame();
    if (overlay_.isEmpty()) return;
    QPainter painter(this);
    paintVideoOverlay(painter, size(), overlay_);
}

void MpvVideoWidget::renderFrame()
{
    const qreal ratio = devicePixelRatioF();
    // mpv wants device pixels, while width() and height() are logical: 640 wide at ratio 1.5 gives
    // 960.
    mpv_opengl_fbo fbo{static_cast<int>(defaultFramebufferObject()), qRound(width() * ratio),
                       qRound(height() * ratio), 0};
    int flipY = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(render_, params);
}

void MpvVideoWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && clicks_.released(rect().contains(event->pos())))
        emit clicked();
    QOpenGLWidget::mouseReleaseEvent(event);
}

void MpvVideoWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Qt sends press, release, double click, release, so clicks_ learns of the double click
        // before the second release reaches it.
        clicks_.doubleClicked();
        emit doubleClicked();
    }
    QOpenGLWidget::mouseDoubleClickEvent(event);
}

void MpvVideoWidget::releaseRenderContext()
{
    if (!render_)
        return;
    // Freeing deletes GL objects, which needs the widget's context current.
    makeCurrent();
    mpv_render_context_free(render_);
    render_ = nullptr;
    doneCurrent();
}
