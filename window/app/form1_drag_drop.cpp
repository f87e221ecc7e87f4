// Form1 bodies: files and folders dropped on the window.
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>

#include "app/dropped_item.h"
#include "app/main_window.h"

namespace {

DroppedItem itemOf(const QDropEvent* event)
{
    return droppedItem(event->mimeData()->urls());
}

// The player only reads what it is given, so it takes a copy and never a move, after which
// the source could delete the file.
bool acceptAsCopy(QDropEvent* event, const DroppedItem& item)
{
    if (item.kind == DroppedItem::Kind::Nothing || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

// A framed sign over the video area; mouse events pass through it to the window.
QLabel* makeDropTarget(QWidget* parent)
{
    auto* sign = new QLabel(parent);
    sign->setObjectName("dropTarget");
    sign->setAttribute(Qt::WA_TransparentForMouseEvents);
    sign->setAlignment(Qt::AlignCenter);
    sign->setWordWrap(true);
    sign->setStyleSheet("QLabel { color: #62d6c4; background: rgba(18, 22, 26, 200);"
                        " border: 4px dashed #62d6c4; border-radius: 18px;"
                        " font-size: 20px; font-weight: bold; padding: 24px; }");
    sign->hide();
    return sign;
}

}  // namespace

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    const DroppedItem item = itemOf(event);
    if (!acceptAsCopy(event, item)) return;
    if (!dropTarget) dropTarget = makeDropTarget(client);
    dropTarget->setText(item.kind == DroppedItem::Kind::Folder
                            ? tr("松开鼠标，播放这个文件夹里的媒体")
                            : tr("松开鼠标，播放这个文件"));
    dropTarget->setGeometry(WindowsMediaPlayer1->geometry());
    dropTarget->raise();
    dropTarget->show();
}

void Form1::dragMoveEvent(QDragMoveEvent* event)
{
    acceptAsCopy(event, itemOf(event));
}

void Form1::dragLeaveEvent(QDragLeaveEvent*)
{
    if (dropTarget) dropTarget->hide();
}

void Form1::dropEvent(QDropEvent* event)
{
    if (dropTarget) dropTarget->hide();
    const DroppedItem item = itemOf(event);
    if (!acceptAsCopy(event, item)) return;
    // Opened once the drop has returned, so the folder's notice box does not hold up the
    // program the drag came from.
    QMetaObject::invokeMethod(
        this,
        [this, item] {
            if (item.kind == DroppedItem::Kind::Folder)
                openFolder(item.path);
            else
                openMediaFile(item.path);
        },
        Qt::QueuedConnection);
}
