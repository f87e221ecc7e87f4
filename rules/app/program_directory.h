#pragma once

#include <QString>

// The folder that holds MV/, system.txt, the tool files and the instance lock: the program's
// own folder for a portable or build copy (one whose folder holds MV/ and may be written),
// otherwise, and always for an installed copy (installedDataDir exists), the per-user data
// folder. The per-user folder is made on first start as a copy of installedDataDir (the demo
// tutorial in MV/ and the tool files an installation ships), with MV/ in it whatever that copy
// held.
QString resolveProgramDirectory(const QString& executableDir, const QString& userDataDir,
                                const QString& installedDataDir);
