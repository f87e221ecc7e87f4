#include "web_tools/system_desktop_shell.h"

#include <QDesktopServices>
#include <QUrl>

void SystemDesktopShell::openAddress(const QString& address)
{
    // Only web pages and local folders are ever opened; nothing here starts a program.
    const QUrl url = QUrl::fromUserInput(address);
    const QString scheme = url.scheme();
    if (scheme == "http" || scheme == "https" || scheme == "file")
        QDesktopServices::openUrl(url);
}
