#include "playback/video_surface.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <mpv/render_gl.h>

#include <algorithm>
#include <utility>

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

}  // namespace

VideoSurface::VideoSurface(mpv_handle* mpv, Painter paintOver)
    : mpv_(mpv), paintOver_(std::move(paintOver))
{
    setSurfaceType(QSurface::OpenGLSurface);
    // Clicks, drags and the focus pass through to the widget underneath.
    setFlags(flags() | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    drawTimer_.setSingleShot(true);
    drawTimer_.setInterval(0);
    connect(&drawTimer_, &QTimer::timeout, this, [this] {
        drawQueued_ = false;
        drawFrame();
    });
    presentTimer_.setSingleShot(true);
    presentTimer_.setTimerType(Qt::PreciseTimer);
    connect(&presentTimer_, &QTimer::timeout, this, &VideoSurface::present);
    createRenderContextOffscreen();
}

VideoSurface::~VideoSurface()
{
    presentTimer_.stop();
    releaseRenderContext();
}

void VideoSurface::detachPlayer()
{
    presentTimer_.stop();
    drawAgain_ = false;
    releaseRenderContext();
    mpv_ = nullptr;
}

void VideoSurface::setShowingVideo(bool showing)
{
    if (showing == showingVideo_) return;
    showingVideo_ = showing;
    redraw();
}

void VideoSurface::setUpsideDown(bool upsideDown)
{
    if (upsideDown == upsideDown_) return;
    upsideDown_ = upsideDown;
    pictureStale_ = true;
    redraw();
}

void VideoSurface::keepPicture(bool keep)
{
    keepPicture_ = keep;
}

void VideoSurface::holdPicture(bool hold)
{
    if (hold == held_) return;
    held_ = hold;
    if (!hold) redraw();
}

void VideoSurface::remakeNativeWindow()
{
    presentTimer_.stop();
    drawAgain_ = false;
    if (gl_ && QOpenGLContext::currentContext() == gl_) gl_->doneCurrent();
    destroy();
    show();
}

// However many ask before it runs, one draw shows the latest frame. It runs from a timer of the
// event loop, as the toolkit's own update requests do: drawn straight from a queued call, frames
// now and then crashed the GL driver while the main window's native window was made anew.
void VideoSurface::redraw()
{
    if (drawQueued_.exchange(true)) return;
    QMetaObject::invokeMethod(&drawTimer_, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

void VideoSurface::exposeEvent(QExposeEvent*)
{
    if (isExposed()) drawFrame();
}

bool VideoSurface::hasContext()
{
    if (!gl_) {
        gl_ = new QOpenGLContext(this);
        gl_->setFormat(requestedFormat());
        if (!gl_->create()) return false;
    }
    return gl_->isValid();
}

bool VideoSurface::makeCurrent()
{
    return hasContext() && gl_->makeCurrent(this);
}

// Made on a spare surface before the window is shown, the render context lets the first item
// open while the window is still being laid out: its file is read and its first frame decoded
// meanwhile. Where that fails, the window's first showing makes it.
void VideoSurface::createRenderContextOffscreen()
{
    if (!hasContext()) return;
    QOffscreenSurface spare;
    spare.setFormat(gl_->format());
    spare.create();
    if (!gl_->makeCurrent(&spare)) return;
    createRenderContext();
    gl_->doneCurrent();
}

// Made with the GL context current.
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
    picture_.reset();
    gl_->doneCurrent();
}

void VideoSurface::drawFrame()
{
    if (presentTimer_.isActive()) {
        drawAgain_ = true;
        return;
    }
    if (held_ || !isExposed() || !makeCurrent()) return;
    createRenderContext();
    const qreal ratio = devicePixelRatio();
    const QSize pixels = size() * ratio;
    QOpenGLExtraFunctions* functions = gl_->extraFunctions();
    functions->glViewport(0, 0, pixels.width(), pixels.height());
    std::chrono::microseconds wait{0};
    bool rendered = false;
    if (render_ && showingVideo_ && keepPicture_ && canKeepPicture()) {
        if (mpv_render_context_update(render_) & MPV_RENDER_UPDATE_FRAME) pictureStale_ = true;
        if (!picture_ || picture_->size() != pixels) {
            picture_ = std::make_unique<QOpenGLFramebufferObject>(pixels);
            pictureStale_ = true;
        }
        if (pictureStale_) {
            wait = untilDue();
            renderPicture(picture_->handle(), pixels);
            pictureStale_ = false;
            rendered = true;
        }
        showPicture(pixels);
    } else if (render_ && showingVideo_) {
        // Straight into the window's frame: the copy a kept picture costs is dearer than
        // mpv's own redraw of the rare change over a picture that is not kept.
        picture_.reset();
        wait = untilDue();
        renderPicture(gl_->defaultFramebufferObject(), pixels);
        rendered = true;
    } else {
        picture_.reset();
        functions->glClearColor(0, 0, 0, 1);
        functions->glClear(GL_COLOR_BUFFER_BIT);
    }
    if (paintOver_) {
        QOpenGLPaintDevice device(pixels);
        device.setDevicePixelRatio(ratio);
        paintOver_(device, size());
    }
    swapReported_ = rendered;
    if (wait >= std::chrono::milliseconds(1))
        presentTimer_.start(std::chrono::duration_cast<std::chrono::milliseconds>(wait));
    else
        present();
}

void VideoSurface::renderPicture(GLuint framebuffer, const QSize& pixels)
{
    mpv_opengl_fbo fbo{static_cast<int>(framebuffer), pixels.width(), pixels.height(), 0};
    // GL counts rows from the bottom, so the upright picture is the flipped one.
    int flipY = upsideDown_ ? 0 : 1;
    int holdUntilDue = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &holdUntilDue},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(render_, params);
}

bool VideoSurface::canKeepPicture()
{
    static const bool canBlit = QOpenGLFramebufferObject::hasOpenGLFramebufferBlit();
    return canBlit;
}

// The kept picture, copied to the window's frame, which is left bound for what paints over it.
void VideoSurface::showPicture(const QSize& pixels)
{
    QOpenGLExtraFunctions* functions = gl_->extraFunctions();
    const auto window = static_cast<GLuint>(gl_->defaultFramebufferObject());
    functions->glDisable(GL_SCISSOR_TEST);
    functions->glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_->handle());
    functions->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window);
    functions->glBlitFramebuffer(0, 0, pixels.width(), pixels.height(), 0, 0, pixels.width(),
                                 pixels.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    functions->glBindFramebuffer(GL_FRAMEBUFFER, window);
}

// How long before the frame mpv hands over now is due on the screen; zero for a frame to show
// at once (a redraw, or the first after a seek).
std::chrono::microseconds VideoSurface::untilDue() const
{
    mpv_render_frame_info next{};
    const mpv_render_param query{MPV_RENDER_PARAM_NEXT_FRAME_INFO, &next};
    if (mpv_render_context_get_info(render_, query) < 0
        || !(next.flags & MPV_RENDER_FRAME_INFO_PRESENT) || next.target_time <= 0)
        return {};
    return std::chrono::microseconds(
        std::max<int64_t>(0, next.target_time - mpv_get_time_us(mpv_)));
}

void VideoSurface::present()
{
    if (makeCurrent()) {
        gl_->swapBuffers(this);
        // mpv times its frames by the swaps of the frames it drew, not of the overlay's.
        if (render_ && swapReported_) mpv_render_context_report_swap(render_);
    }
    if (std::exchange(drawAgain_, false)) drawFrame();
}
