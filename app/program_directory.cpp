/*
 * Chooses the data folder, creating it only in the per-user case.
 */
#include "app/program_directory.h"

#include <QDir>
#include <QFileInfo>

QString resolveProgramDirectory(const QString& executableDir, const QString& userDataDir)
{
    if (QFileInfo(executableDir).isWritable()) return QDir::cleanPath(executableDir);
    const QString dir = QDir::cleanPath(userDataDir);
    // Also creates dir itself, as a missing parent.
    QDir().mkpath(dir + "/MV");
    return dir;
}
