#include "playback/video_surface.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <mpv/render_gl.h>

namespace {

void* procAddress(void*, const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

// Called on one of mpv's threads when a frame is due: only ask the GUI thread to draw it.
void onRenderUpdate(void* surface)
{
    static_cast<VideoSurface*>(surface)->redraw();
}

} // namespace

VideoSurface::VideoSurface(mpv_handle* mpv, Painter paintOver)
    : mpv_(mpv), paintOver_(std::move(paintOver))
{
    setSurfaceType(QSurface::OpenGLSurface);
    // Clicks, drags and the focus pass through to the widget underneath.
    setFlags(flags() | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
}

VideoSurface::~VideoSurface()
{
    releaseRenderContext();
}

void VideoSurface::detachPlayer()
{
    releaseRenderContext();
    mpv_ = nullptr;
}

void VideoSurface::setShowingVideo(bool showing)
{
    if (showing == showingVideo_) return;
    showingVideo_ = showing;
    redraw();
}

// However many ask before it runs, one draw shows the latest frame.
void VideoSurface::redraw()
{
    if (drawQueued_.exchange(true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            drawQueued_ = false;
            drawFrame();
        },
        Qt::QueuedConnection);
}

void VideoSurface::exposeEvent(QExposeEvent*)
{
    if (isExposed()) drawFrame();
}

bool VideoSurface::makeCurrent()
{
    if (!gl_) {
        gl_ = new QOpenGLContext(this);
        gl_->setFormat(requestedFormat());
        if (!gl_->create()) return false;
    }
    return gl_->makeCurrent(this);
}

void VideoSurface::createRenderContext()
{
    if (!mpv_ || render_) return;
    mpv_opengl_init_params glInit{procAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_create(&render_, mpv_, params) < 0) {
        render_ = nullptr;
        return;
    }
    // mpv would hand a frame over early and hold the render call until its time; given at its
    // time, it is drawn at once and the GUI thread is free meanwhile.
    double handOverEarly = 0;
    mpv_set_property_async(mpv_, 0, "video-timing-offset", MPV_FORMAT_DOUBLE, &handOverEarly);
    mpv_render_context_set_update_callback(render_, onRenderUpdate, this);
    emit renderContextReady();
}

void VideoSurface::releaseRenderContext()
{
    if (!render_) return;
    // mpv frees its GL objects, so some surface of the context must be current.
    QOffscreenSurface spare;
    if (!(isExposed() && gl_->makeCurrent(this))) {
        spare.create();
        gl_->makeCurrent(&spare);
    }
    mpv_render_context_free(render_);
    render_ = nullptr;
    gl_->doneCurrent();
}

void VideoSurface::drawFrame()
{
    if (!isExposed() || !makeCurrent()) return;
    createRenderContext();
    const qreal ratio = devicePixelRatio();
    const QSize pixels = size() * ratio;
    QOpenGLFunctions* functions = gl_->functions();
    functions->glViewport(0, 0, pixels.width(), pixels.height());
    if (render_ && showingVideo_) {
        mpv_opengl_fbo fbo{static_cast<int>(gl_->defaultFramebufferObject()), pixels.width(),
                           pixels.height(), 0};
        int flipY = 1;
        int waitForDisplayTime = 0;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
            {MPV_RENDER_PARAM_FLIP_Y, &flipY},
            {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &waitForDisplayTime},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        mpv_render_context_render(render_, params);
    } else {
        functions->glClearColor(0, 0, 0, 1);
        functions->glClear(GL_COLOR_BUFFER_BIT);
    }
    if (paintOver_) {
        QOpenGLPaintDevice device(pixels);
        device.setDevicePixelRatio(ratio);
        paintOver_(device, size());
    }
    gl_->swapBuffers(this);
    if (render_) mpv_render_context_report_swap(render_);
}
