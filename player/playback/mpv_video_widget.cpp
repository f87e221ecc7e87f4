#include "playback/mpv_video_widget.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "playback/video_surface.h"

#include <utility>

MpvVideoWidget::MpvVideoWidget(mpv_handle* mpv, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    if (!mpv) return;
    surface_ = new VideoSurface(
        mpv, [this](QPaintDevice& device, const QSize& area) { paintOver(device, area); });
    connect(surface_, &VideoSurface::renderContextReady, this, &MpvVideoWidget::renderContextReady);
    QWidget* container = createWindowContainer(surface_, this);
    // The keyboard stays with the main window, whose key preview sees every key; the mouse
    // passes through the surface and the container to this widget, or to a sibling over it.
    container->setFocusPolicy(Qt::NoFocus);
    container->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);
    watchParent();
}

MpvVideoWidget::~MpvVideoWidget()
{
    detachPlayer();
}

void MpvVideoWidget::detachPlayer()
{
    if (surface_) surface_->detachPlayer();
}

bool MpvVideoWidget::hasRenderContext() const
{
    return surface_ && surface_->hasRenderContext();
}

void MpvVideoWidget::setShowingVideo(bool showing)
{
    if (surface_) surface_->setShowingVideo(showing);
}

void MpvVideoWidget::setUpsideDown(bool upsideDown)
{
    if (surface_) surface_->setUpsideDown(upsideDown);
}

void MpvVideoWidget::holdPicture(bool hold)
{
    if (surface_) surface_->holdPicture(hold);
}

void MpvVideoWidget::setOverlay(const VideoOverlay& overlay)
{
    if (overlay == overlay_) return;
    overlay_ = overlay;
    if (surface_) {
        surface_->keepPicture(overlay_.changesOften());
        surface_->redraw();
    } else {
        update();
    }
}

void MpvVideoWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!surface_) paintVideoOverlay(painter, size(), overlay_);
}

void MpvVideoWidget::paintOver(QPaintDevice& device, const QSize& area)
{
    const QList<QWidget*> over = siblingsOver();
    if (over.isEmpty() && overlay_.isEmpty()) return;
    QPainter painter(&device);
    paintVideoOverlay(painter, area, overlay_);
    for (QWidget* sibling : over) {
        auto picture = siblingPictures_.find(sibling);
        if (picture == siblingPictures_.end()) {
            takingPicture_ = true;
            picture = siblingPictures_.insert(sibling, sibling->grab());
            takingPicture_ = false;
        }
        painter.drawPixmap(sibling->pos() - pos(), *picture);
    }
}

// The visible siblings stacked above this widget that reach into it, lowest first.
QList<QWidget*> MpvVideoWidget::siblingsOver() const
{
    QList<QWidget*> over;
    if (!parentWidget()) return over;
    const QObjectList& siblings = parentWidget()->children();
    for (qsizetype i = siblings.indexOf(const_cast<MpvVideoWidget*>(this)) + 1;
         i > 0 && i < siblings.size(); ++i) {
        auto* sibling = qobject_cast<QWidget*>(siblings.at(i));
        if (sibling && !sibling->isWindow() && sibling->isVisible()
            && sibling->geometry().intersects(geometry()))
            over << sibling;
    }
    return over;
}

bool MpvVideoWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange && surface_) watchParent();
    return QWidget::event(event);
}

// New window flags (kept on top, say) make the main window's native window anew, and the
// video's native window went with the old one: without a new one of its own it stays black.
// The new one is made once the container has taken the surface into the new window.
void MpvVideoWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!surface_) return;
    if (std::exchange(windowMadeAnew_, false)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (surface_) surface_->remakeNativeWindow();
            },
            Qt::QueuedConnection);
    }
    if (watchedWindow_ == window()) return;
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window();
    watchedWindow_->installEventFilter(this);
}

void MpvVideoWidget::watchParent()
{
    if (watchedParent_ == parentWidget()) return;
    const auto watch = [this](QWidget* parent, bool on) {
        if (!parent) return;
        on ? parent->installEventFilter(this) : parent->removeEventFilter(this);
        for (QObject* child : parent->children())
            if (child != this && child->isWidgetType())
                on ? child->installEventFilter(this) : child->removeEventFilter(this);
    };
    watch(watchedParent_, false);
    siblingPictures_.clear();
    watchedParent_ = parentWidget();
    watch(watchedParent_, true);
}

bool MpvVideoWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedWindow_ && event->type() == QEvent::WinIdChange
        && !watchedWindow_->internalWinId())
        windowMadeAnew_ = true;
    if (watched == watchedParent_) {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child != this && event->type() == QEvent::ChildAdded)
                child->installEventFilter(this);
            // A child being removed may be half destroyed and need not be a widget: find it
            // by address, without a cast.
            for (auto it = siblingPictures_.begin(); it != siblingPictures_.end(); ++it) {
                if (static_cast<const QObject*>(it.key()) != child) continue;
                siblingPictures_.erase(it);
                redrawSurface();
                break;
            }
        }
        return false;
    }
    // The window is watched for its native window alone: its own painting, for whatever
    // changed in it, leaves the video as it is.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->parentWidget() != watchedParent_)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        if (takingPicture_) break;
        [[fallthrough]];
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::ZOrderChange: {
        // Only what is, or was, over the video needs the frame drawn again.
        const auto* sibling = static_cast<QWidget*>(watched);
        const bool wasOver = siblingPictures_.remove(sibling);
        if (wasOver || sibling->geometry().intersects(geometry())) redrawSurface();
        break;
    }
    default: break;
    }
    return false;
}

void MpvVideoWidget::redrawSurface()
{
    if (surface_) surface_->redraw();
}

void MpvVideoWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && clicks_.released(rect().contains(event->pos())))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void MpvVideoWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        clicks_.doubleClicked();
        emit doubleClicked();
    }
    QWidget::mouseDoubleClickEvent(event);
}
