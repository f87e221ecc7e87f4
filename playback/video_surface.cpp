#include "playback/video_surface.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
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

VideoSurface::VideoSurface(mpv_handle* mpv, Painter paintOver) : paintOver_(std::move(paintOver))
{
    main_.mpv = mpv;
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
}

VideoSurface::~VideoSurface()
{
    presentTimer_.stop();
    releaseRenderContext(standby_);
    releaseRenderContext(main_);
}

void VideoSurface::detachPlayer()
{
    presentTimer_.stop();
    drawAgain_ = false;
    releaseRenderContext(standby_);
    releaseRenderContext(main_);
    main_.mpv = standby_.mpv = nullptr;
}

void VideoSurface::setStandby(mpv_handle* standby)
{
    if (standby == standby_.mpv) return;
    releaseRenderContext(standby_);
    // No GL context waits for a standby that may never come again.
    if (!standby) delete std::exchange(standby_.gl, nullptr);
    standby_.mpv = standby;
    redraw();  // its render context is made with the next draw, where GL is at hand
}

// The standby's frame goes on the screen now, while its mpv is still paused on it: once it
// runs, mpv takes that frame as shown and hands over the next one.
void VideoSurface::swapStandby()
{
    if (!standby_.render) return;
    if (presentTimer_.isActive()) {
        presentTimer_.stop();
        drawAgain_ = false;
        present();
    }
    std::swap(main_, standby_);
    watchUpdates();
    drawFrame();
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
    redraw();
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
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (current && (current == main_.gl || current == standby_.gl)) current->doneCurrent();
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

bool VideoSurface::makeCurrent(Renderer& renderer)
{
    if (!renderer.gl) {
        renderer.gl = new QOpenGLContext(this);
        renderer.gl->setFormat(requestedFormat());
        if (!renderer.gl->create()) return false;
    }
    return renderer.gl->makeCurrent(this);
}

// Made with its GL context current.
bool VideoSurface::createRenderContext(Renderer& renderer)
{
    if (!renderer.mpv || renderer.render) return false;
    mpv_opengl_init_params glInit{procAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_create(&renderer.render, renderer.mpv, params) < 0) {
        renderer.render = nullptr;
        return false;
    }
    watchUpdates();
    return true;
}

void VideoSurface::watchUpdates()
{
    if (main_.render) mpv_render_context_set_update_callback(main_.render, onRenderUpdate, this);
    if (standby_.render)
        mpv_render_context_set_update_callback(
            standby_.render,
            [](void* surface) {
                auto* self = static_cast<VideoSurface*>(surface);
                if (self->standbyDrawQueued_.exchange(true)) return;
                QMetaObject::invokeMethod(
                    self,
                    [self] {
                        self->standbyDrawQueued_ = false;
                        self->drawStandbyFrame();
                    },
                    Qt::QueuedConnection);
            },
            this);
}

void VideoSurface::releaseRenderContext(Renderer& renderer)
{
    if (!renderer.render) return;
    // mpv frees its GL objects, so some surface of the context must be current.
    QOffscreenSurface spare;
    if (!(isExposed() && renderer.gl->makeCurrent(this))) {
        spare.create();
        renderer.gl->makeCurrent(&spare);
    }
    delete std::exchange(renderer.offScreen, nullptr);
    mpv_render_context_free(renderer.render);
    renderer.render = nullptr;
    renderer.gl->doneCurrent();
}

// The standby's frame is drawn where nobody sees it: mpv hands over a frame only once the one
// before has been drawn, and the standby's must be there when it takes over.
void VideoSurface::drawStandbyFrame()
{
    if (!standby_.render || !isExposed() || !makeCurrent(standby_)) return;
    if (!standby_.offScreen) standby_.offScreen = new QOpenGLFramebufferObject(16, 16);
    mpv_opengl_fbo fbo{static_cast<int>(standby_.offScreen->handle()), 16, 16, 0};
    int holdUntilDue = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &holdUntilDue},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(standby_.render, params);
    QOpenGLFramebufferObject::bindDefault();
}

void VideoSurface::drawFrame()
{
    if (presentTimer_.isActive()) {
        drawAgain_ = true;
        return;
    }
    if (held_ || !isExposed()) return;
    if (standby_.mpv && !standby_.render && makeCurrent(standby_) && createRenderContext(standby_))
        emit standbyRenderContextReady();
    if (!makeCurrent(main_)) return;
    if (createRenderContext(main_)) emit renderContextReady();
    const qreal ratio = devicePixelRatio();
    const QSize pixels = size() * ratio;
    QOpenGLFunctions* functions = main_.gl->functions();
    functions->glViewport(0, 0, pixels.width(), pixels.height());
    std::chrono::microseconds wait{0};
    if (main_.render && showingVideo_) {
        wait = untilDue();
        mpv_opengl_fbo fbo{static_cast<int>(main_.gl->defaultFramebufferObject()), pixels.width(),
                           pixels.height(), 0};
        // GL counts rows from the bottom, so the upright picture is the flipped one.
        int flipY = upsideDown_ ? 0 : 1;
        int holdUntilDue = 0;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
            {MPV_RENDER_PARAM_FLIP_Y, &flipY},
            {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &holdUntilDue},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        mpv_render_context_render(main_.render, params);
    } else {
        functions->glClearColor(0, 0, 0, 1);
        functions->glClear(GL_COLOR_BUFFER_BIT);
    }
    if (paintOver_) {
        QOpenGLPaintDevice device(pixels);
        device.setDevicePixelRatio(ratio);
        paintOver_(device, size());
    }
    if (wait >= std::chrono::milliseconds(1))
        presentTimer_.start(std::chrono::duration_cast<std::chrono::milliseconds>(wait));
    else
        present();
}

// How long before the frame mpv hands over now is due on the screen; zero for a frame to show
// at once (a redraw, or the first after a seek).
std::chrono::microseconds VideoSurface::untilDue() const
{
    mpv_render_frame_info next{};
    const mpv_render_param query{MPV_RENDER_PARAM_NEXT_FRAME_INFO, &next};
    if (mpv_render_context_get_info(main_.render, query) < 0
        || !(next.flags & MPV_RENDER_FRAME_INFO_PRESENT) || next.target_time <= 0)
        return {};
    return std::chrono::microseconds(
        std::max<int64_t>(0, next.target_time - mpv_get_time_us(main_.mpv)));
}

void VideoSurface::present()
{
    if (makeCurrent(main_)) {
        main_.gl->swapBuffers(this);
        if (main_.render) mpv_render_context_report_swap(main_.render);
    }
    if (std::exchange(drawAgain_, false)) drawFrame();
}
