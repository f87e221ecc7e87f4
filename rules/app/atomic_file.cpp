#include "app/atomic_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include "app/file_errors.h"

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const auto fail = [error](int errorNumber) {
        if (error) *error = fileErrorText(errorNumber);
        return false;
    };
    // QSaveFile refuses a folder without a system error to tell.
    if (QFileInfo(path).isDir()) return fail(EISDIR);
    QSaveFile file(path);
    errno = 0;
    // Unbuffered: a write that fails, as on a full disk, fails here. Buffered, it would fail
    // only inside commit(), which then still puts the short file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(errno);
    if (file.write(bytes) != bytes.size()) {
        const int errorNumber = errno;
        file.cancelWriting();
        return fail(errorNumber);
    }
    if (!file.commit()) return fail(errno);
    return true;
}
