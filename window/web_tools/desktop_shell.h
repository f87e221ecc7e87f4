#pragma once

#include <QString>
#include <QUrl>

// How a started tool file appears: hidden tools run silently, shown ones may talk to the user.
enum class ToolWindow { Hidden, Shown };

// The desktop's "open": web pages go to the browser, folders to the file manager, and tool
// files of the program directory are run.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    virtual void openWebPage(const QUrl& page) = 0;
    virtual void openFolder(const QString& path) = 0;
    // Runs the file itself, by absolute path, with no arguments and no shell in between; the
    // caller has made sure it is a tool file (isStartableTool).
    virtual void startTool(const QString& path, ToolWindow window) = 0;
    // Keeps the screen saver and screen blanking off while on is true.
    virtual void keepScreenOn(bool on) = 0;
};
