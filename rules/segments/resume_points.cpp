#include "segments/resume_points.h"

#include <QFileInfo>
#include <QUrl>

#include "app/practice_ini.h"

namespace {

const QString kGroup = "last-segment";

// The INI form takes "/" and "\" in a key for groups, and Linux names may hold both.
QString keyOf(const QString& video)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(video).fileName()));
}

}  // namespace

std::optional<int> lastSegmentOf(const PracticeIni& ini, const QString& video)
{
    bool ok = false;
    const int segment = ini.value(kGroup, keyOf(video)).toInt(&ok);
    if (!ok || segment < 0) return std::nullopt;
    return segment;
}

bool keepLastSegment(PracticeIni& ini, const QString& video, std::optional<int> segment)
{
    if (lastSegmentOf(ini, video) == segment) return false;
    ini.setValue(kGroup, keyOf(video), segment ? QString::number(*segment) : QString());
    return true;
}
