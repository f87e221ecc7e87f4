#pragma once

#include <QString>

// The program's version as major number, ".", minor number ("1.71").
inline QString programVersion()
{
    return QString("%1.%2").arg(MOVREPET_VERSION_MAJOR).arg(MOVREPET_VERSION_MINOR);
}
