#pragma once

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "playback/click_sequence.h"
#include "playback/video_overlay.h"

struct mpv_handle;
class VideoSurface;

// The video area. With a player handle the video is drawn into a native window inside it
// (VideoSurface); without one (headless use) it only paints black and still reports clicks.
// Mouse events land here either way, and mouse moves too, for whoever watches this widget.
//
// A native window covers whatever the parent stacks over it, so the siblings above it that
// overlap the video (the logo, the counter, the drop sign) are painted into the video's frame
// as they look, each kept as a picture that is taken again whenever the sibling repaints.
// They stay real widgets: their clicks and their visibility are theirs, as before.
class MpvVideoWidget : public QWidget {
    Q_OBJECT
public:
    explicit MpvVideoWidget(mpv_handle* mpv, QWidget* parent = nullptr);
    ~MpvVideoWidget() override;

    // Frees the render context and forgets the handle; the player calls this before it destroys
    // the handle, because the widget may outlive it inside the main window.
    void detachPlayer();

    // mpv can open video only while a render context exists, that is, once the widget has been
    // shown; the player holds back loading until then.
    bool hasRenderContext() const;
    // Whether an item is open: with none, the area is plain black rather than the last frame
    // of what played before.
    void setShowingVideo(bool showing);
    void setUpsideDown(bool upsideDown);
    void holdPicture(bool hold);
    void setOverlay(const VideoOverlay& overlay);

signals:
    void clicked();
    void doubleClicked();
    void renderContextReady();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void paintOver(QPaintDevice& device, const QSize& area);
    QList<QWidget*> siblingsOver() const;
    void watchParent();
    void redrawSurface();

    QPointer<VideoSurface> surface_;
    QPointer<QWidget> watchedParent_;
    QHash<const QWidget*, QPixmap> siblingPictures_;
    bool takingPicture_ = false;
    QPointer<QWidget> watchedWindow_;
    bool windowMadeAnew_ = false;  // the top-level's native window was destroyed since last shown
    VideoOverlay overlay_;
    ClickSequence clicks_;
};
