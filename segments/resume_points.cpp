#include "segments/resume_points.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

// QSettings takes "/" and "\" in a key for groups, and Linux names may hold both.
QString keyOf(const QString& video)
{
    return "last-segment/"
        + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(video).fileName()));
}

QString fileIn(const QString& programDir)
{
    return programDir + "/resume.ini";
}

}  // namespace

std::optional<int> lastSegmentOf(const QString& programDir, const QString& video)
{
    const QSettings settings(fileIn(programDir), QSettings::IniFormat);
    bool ok = false;
    const int segment = settings.value(keyOf(video)).toInt(&ok);
    if (!ok || segment < 0) return std::nullopt;
    return segment;
}

void keepLastSegment(const QString& programDir, const QString& video, std::optional<int> segment)
{
    // The file is written only when what it says changes.
    if (lastSegmentOf(programDir, video) == segment) return;
    QSettings settings(fileIn(programDir), QSettings::IniFormat);
    if (segment)
        settings.setValue(keyOf(video), *segment);
    else
        settings.remove(keyOf(video));
}
