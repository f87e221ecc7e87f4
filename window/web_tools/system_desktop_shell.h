#pragma once

#include "web_tools/desktop_shell.h"
#include "web_tools/screen_saver_inhibitor.h"

// The desktop's own browser, file manager and process start.
class SystemDesktopShell : public DesktopShell {
public:
    void openWebPage(const QUrl& page) override;
    void openFolder(const QString& path) override;
    // Only the player itself starts tool files: tests and measuring tools link the same code,
    // and one of the files restarts the computer.
    void startTool(const QString& path, ToolWindow window) override;
    void keepScreenOn(bool on) override { screenSaver_.setInhibited(on); }

private:
    ScreenSaverInhibitor screenSaver_;
};
