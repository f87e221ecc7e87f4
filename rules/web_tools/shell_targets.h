#pragma once

#include <QString>
#include <QUrl>

// What may be handed to the desktop. Anything else is dropped without a word.

// An http or https page on a named host.
bool isOpenableWebPage(const QUrl& page);
// An existing local folder, by absolute path.
bool isOpenableFolder(const QString& path);
// An existing executable file, by absolute path.
bool isStartableTool(const QString& path);
