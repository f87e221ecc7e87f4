/*
 * Yes-or-no tests on the parts of a URL, or on what the file system reports at the moment of the
 * call; nothing is opened here.
 */
#include "web_tools/shell_targets.h"

#include <QFileInfo>

bool isOpenableWebPage(const QUrl& page)
{
    const QString scheme = page.scheme();
    return page.isValid() && (scheme == "http" || scheme == "https") && !page.host().isEmpty();
}

bool isOpenableFolder(const QString& path)
{
    // A relative path would depend on the process's current directory, so it is refused even when
    // the folder exists.
    const QFileInfo folder(path);
    return folder.isAbsolute() && folder.isDir();
}

bool isStartableTool(const QString& path)
{
    const QFileInfo tool(path);
    return tool.isAbsolute() && tool.isFile() && tool.isExecutable();
}
