#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// What a drag brings to the main window. Only its first URL counts, and only when it names a
// local file or folder that exists; anything else is nothing to open.
struct DroppedItem {
    enum class Kind { Nothing, MediaFile, Folder };
    Kind kind = Kind::Nothing;
    QString path;
    bool operator==(const DroppedItem&) const = default;
};

DroppedItem droppedItem(const QList<QUrl>& urls);
