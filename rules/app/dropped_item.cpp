/*
 * Asks the file system at each call and follows symbolic links, so a link to a folder counts as a
 * folder.
 */
#include "app/dropped_item.h"

#include <QFileInfo>

DroppedItem droppedItem(const QList<QUrl>& urls)
{
    if (urls.isEmpty() || !urls.first().isLocalFile()) return {};
    const QString path = urls.first().toLocalFile();
    const QFileInfo info(path);
    if (info.isDir()) return {DroppedItem::Kind::Folder, path};
    if (info.isFile()) return {DroppedItem::Kind::MediaFile, path};
    return {};
}
