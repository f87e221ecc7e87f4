#pragma once

#include <QString>

// The folder that holds MV/, system.txt, the tool files and the instance lock: the program's
// own folder when the user may write there, otherwise the per-user data folder.
QString resolveProgramDirectory(const QString& executableDir, const QString& userDataDir);
