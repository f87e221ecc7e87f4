#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "segments/annotation_codec.h"
#include "segments/annotation_format.h"

// The program folder a probe runs the real window in: the clip as a tutorial in MV/ with
// records at start and end, and settings that turn repeat on with the given count.

inline bool writeProbeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline bool makeProgramFolder(const QString& folder, const QString& clip, double start, double end,
                              int plays, QString& tutorial)
{
    tutorial = folder + "/MV/" + QFileInfo(clip).fileName();
    QString records;
    for (double seconds : {start, end}) records = insertSegmentRecord(records, seconds, end).nowtxt;
    const auto annotation = encodeAnnotation(nowtxtFileText(records), AnnotationEncoding::Gbk);
    return QDir(folder).mkpath("MV") && annotation
        && QFile::link(QFileInfo(clip).absoluteFilePath(), tutorial)
        && writeProbeFile(annotationPathFor(tutorial), *annotation)
        && writeProbeFile(folder + "/system.txt",
                          "replaymode:True\r\nrepnumber:" + QByteArray::number(plays) + "\r\n");
}
