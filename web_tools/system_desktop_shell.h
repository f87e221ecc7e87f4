/*
 * Declares the DesktopShell that opens addresses through Qt's desktop services.
 */
#pragma once

#include "web_tools/desktop_shell.h"

class SystemDesktopShell : public DesktopShell {
public:
    void openAddress(const QString& address) override;
};
