#pragma once

#include <QString>

// Hands addresses to the desktop: web pages to the browser, folders to the file manager.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    virtual void openAddress(const QString& address) = 0;
};
