#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

#include "segments/annotation_codec.h"
#include "segments/annotation_format.h"

// Reading a tutorial's annotation file, as Play loads it and as every write checks it first.

// What a file looked like when it was last read or written. A write goes ahead only while the
// file still looks so, and an outside editor's change is never overwritten unseen.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path, which holds bytes.
FileStamp stampOf(const QString& path, const QByteArray& bytes);
// Its size and time alone, without reading it: the hash is left empty.
FileStamp glanceAt(const QString& path);

struct AnnotationRead {
    // Missing: no file, or something that is not a file, stands at the path.
    enum class Outcome { Missing, Unreadable, Undecodable, TooManyRecords, Read };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;
    FileStamp stamp;
    AnnotationEncoding encoding = AnnotationEncoding::Gbk;
    LoadedRecords records;
    // The file holds lines with text that are not loaded as records (notes, records without a
    // number): the first rewrite would drop them.
    bool dropsLines = false;
    // Its last line has no line end, as a file has that another program is still writing.
    bool unended = false;
};

AnnotationRead readAnnotationFile(const QString& path);

// Keeps bytes beside path as "<path>.bak", or the first of .bak2, .bak3 … that does not exist
// yet; an existing backup is never overwritten. The backup's path, or nullopt with *error.
std::optional<QString> keepBackup(const QString& path, const QByteArray& bytes, QString* error);
