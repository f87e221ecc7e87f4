#include "app/program_directory.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Copies the files under from into to, keeping their permissions, so the tools stay runnable.
bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target)) return false;
    }
    return true;
}

// The folder is filled beside its final name and renamed into place, so a first start that is
// cut short leaves no half-copied tutorial behind.
void createFrom(const QString& dir, const QString& installedDataDir)
{
    QDir().mkpath(QFileInfo(dir).path());
    QTemporaryDir staging(dir + ".new-XXXXXX");
    if (staging.isValid() && copyTree(installedDataDir, staging.path())
        && QDir(staging.path()).mkpath("MV"))
        QDir().rename(staging.path(), dir);
}

}  // namespace

QString resolveProgramDirectory(const QString& executableDir, const QString& userDataDir,
                                const QString& installedDataDir)
{
    // Only a portable or build copy keeps its files beside the program. An installed one never
    // writes there, not even run by root, so removing the package leaves nothing behind.
    const bool installed = QFileInfo(installedDataDir).isDir();
    if (!installed && QFileInfo(executableDir + "/MV").isDir()
        && QFileInfo(executableDir).isWritable())
        return QDir::cleanPath(executableDir);
    const QString dir = QDir::cleanPath(userDataDir);
    if (!QFileInfo::exists(dir)) createFrom(dir, installedDataDir);
    QDir().mkpath(dir + "/MV");
    return dir;
}
