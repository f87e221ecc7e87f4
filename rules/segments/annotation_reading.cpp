/*
 * Reads an annotation file in steps that can each end the read with an outcome of their own: open,
 * decode, split into lines, load the records. Bytes and stamp are filled in before decoding, so a
 * file that opens but fails later still carries both. Backups go beside the file under the first
 * free name.
 */
#include "segments/annotation_reading.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include "app/file_errors.h"

namespace {

int linesWithText(const QString& crlfText)
{
    int count = 0;
    for (QStringView line : QStringView(crlfText).split(u"\r\n"))
        if (!line.trimmed().isEmpty()) ++count;
    return count;
}

}  // namespace

FileStamp stampOf(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.exists()) return {};
    return {true, info.size(), info.lastModified(),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

// For an existing file the empty hash makes this unequal to a full stamp, so compare size and time
// field by field.
FileStamp glanceAt(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) return {};
    return {true, info.size(), info.lastModified(), {}};
}

AnnotationRead readAnnotationFile(const QString& path)
{
    using Outcome = AnnotationRead::Outcome;
    AnnotationRead read;
    if (!QFileInfo(path).isFile()) return read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.outcome = Outcome::Unreadable;
        return read;
    }
    read.bytes = file.readAll();
    read.stamp = stampOf(path, read.bytes);
    const DecodedAnnotation decoded = decodeAnnotation(read.bytes);
    if (!decoded.ok) {
        read.outcome = Outcome::Undecodable;
        // There is no decoded text to go by here, so the raw bytes are checked.
        read.unended =
            !read.bytes.isEmpty() && !read.bytes.endsWith('\n') && !read.bytes.endsWith('\r');
        return read;
    }
    read.unended =
        !decoded.text.isEmpty() && !decoded.text.endsWith(u'\n') && !decoded.text.endsWith(u'\r');
    const QString text = splitIntoCrLfLines(decoded.text);
    read.records = loadRecords(text);
    if (read.records.tooManyRecords) {
        read.outcome = Outcome::TooManyRecords;
        return read;
    }
    read.outcome = Outcome::Read;
    read.encoding = decoded.encoding;
    // allcline + 1 is taken as the number of records loaded: 5 lines with text against an allcline
    // of 3 gives 5 > 4, so a line would be dropped.
    read.dropsLines = linesWithText(text) > read.records.allcline + 1;
    return read;
}

std::optional<QString> keepBackup(const QString& path, const QByteArray& bytes, QString* error)
{
    for (int n = 1;; ++n) {
        const QString backup = path + ".bak" + (n == 1 ? QString() : QString::number(n));
        QFile file(backup);
        // NewOnly: made here and now, or not at all; an existing backup stays as it is.
        errno = 0;
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            // Copied at once, since the exists() call below may change errno.
            const int errorNumber = errno;
            // A taken name only moves on to the next number; other failures end the search, which
            // has no upper bound.
            if (file.exists()) continue;
            if (error) *error = fileErrorText(errorNumber);
            return std::nullopt;
        }
        errno = 0;
        if (file.write(bytes) == bytes.size() && file.flush()) return backup;
        if (error) *error = fileErrorText(errno);
        // A partial copy must not stay behind and pass for a backup.
        file.remove();
        return std::nullopt;
    }
}
