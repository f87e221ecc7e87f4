#include "web_tools/system_desktop_shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

#include "web_tools/shell_targets.h"

namespace {

bool runningThePlayer()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() == "movrepet";
}

}  // namespace

void SystemDesktopShell::openWebPage(const QUrl& page)
{
    if (isOpenableWebPage(page)) QDesktopServices::openUrl(page);
}

void SystemDesktopShell::openFolder(const QString& path)
{
    if (isOpenableFolder(path)) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void SystemDesktopShell::startTool(const QString& path, ToolWindow window)
{
    if (!runningThePlayer()) return;
    QProcess tool;
    tool.setProgram(path);
    tool.setStandardInputFile(QProcess::nullDevice());
    // A hidden tool says nothing; a shown one writes to the terminal the player runs in.
    if (window == ToolWindow::Hidden) {
        tool.setStandardOutputFile(QProcess::nullDevice());
        tool.setStandardErrorFile(QProcess::nullDevice());
    }
    tool.startDetached();
}
