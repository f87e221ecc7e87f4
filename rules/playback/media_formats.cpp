/*
 * Holds the table of media formats known beyond the caller's own extension list, and answers from
 * it which files to offer, open or use for tutorials. The caller's list is text such as
 * "*.mp3;*.wmv"; acceptedPatterns() extends it with the missing formats, and both the dialog
 * filter and isMediaFile() build on that result.
 */
#include "playback/media_formats.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

using namespace Qt::Literals::StringLiterals;

// Videos first, in the order the learner is told them, then the sound-only formats.
constexpr std::array kFormats{
    MediaFormat{"asf"_L1, true},  MediaFormat{"wmv"_L1, true},   MediaFormat{"mp4"_L1, true},
    MediaFormat{"m4v"_L1, true},  MediaFormat{"mov"_L1, true},   MediaFormat{"webm"_L1, true},
    MediaFormat{"mkv"_L1, true},  MediaFormat{"avi"_L1, true},   MediaFormat{"flv"_L1, true},
    MediaFormat{"mpg"_L1, true},  MediaFormat{"mpeg"_L1, true},  MediaFormat{"ts"_L1, true},
    MediaFormat{"m2ts"_L1, true}, MediaFormat{"mts"_L1, true},   MediaFormat{"3gp"_L1, true},
    MediaFormat{"ogv"_L1, true},  MediaFormat{"vob"_L1, true},   MediaFormat{"m4a"_L1, false},
    MediaFormat{"aac"_L1, false}, MediaFormat{"flac"_L1, false}, MediaFormat{"opus"_L1, false},
    MediaFormat{"oga"_L1, false},
};

QString pattern(QLatin1StringView extension)
{
    return "*."_L1 + extension;
}

}  // namespace

// The span points at a constant with static lifetime, so callers may keep it.
std::span<const MediaFormat> mediaFormats()
{
    return kFormats;
}

QString acceptedPatterns(const QString& canOpenExt)
{
    const QStringList designed = canOpenExt.split(u';');
    QString accepted = canOpenExt;
    // Whole patterns are compared, case-sensitively. "*.mp3;*.wmv" keeps its order and gains every
    // format but wmv at the end.
    for (const MediaFormat& format : kFormats)
        if (!designed.contains(pattern(format.extension)))
            accepted += u';' + pattern(format.extension);
    return accepted;
}

QString mediaFilterEntry(const QString& canOpenExt)
{
    QStringList shown;
    QStringList patterns;
    const QStringList designed = canOpenExt.split(u';');
    // Only the added formats are named in the label; the patterns below cover the caller's as
    // well.
    for (const MediaFormat& format : kFormats)
        if (!designed.contains(pattern(format.extension))) shown << format.extension;
    for (const QString& accepted : acceptedPatterns(canOpenExt).split(u';', Qt::SkipEmptyParts)) {
        if (patterns.contains(accepted)) continue;
        patterns << accepted;
        // Adds the upper-case form for dialogs that match case, so "*.mp4" brings "*.MP4" but not
        // "*.Mp4". The test keeps a pattern without letters, such as "*.*", from being added
        // twice.
        if (accepted.toUpper() != accepted) patterns << accepted.toUpper();
    }
    return "Media ("_L1 + shown.join(u'/') + "/..) ("_L1 + patterns.join(u' ') + u')';
}

bool isMediaFile(const QString& path, const QString& canOpenExt)
{
    // Works on the file name alone, so a dot in a folder's name is not taken for an extension.
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0
        && acceptedPatterns(canOpenExt)
               .split(u';')
               .contains("*."_L1 + name.mid(dot + 1), Qt::CaseInsensitive))
        return true;
    // Containers the shared MIME database files under "application/".
    static constexpr QLatin1StringView kOtherMedia[] = {
        "application/vnd.ms-asf"_L1, "application/ogg"_L1, "application/vnd.rn-realmedia"_L1,
        "application/mxf"_L1};
    // Reached when the extension is absent or not accepted; the MIME database can then also judge
    // by the file's content.
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    return type.startsWith("video/"_L1) || type.startsWith("audio/"_L1)
        || std::find(std::begin(kOtherMedia), std::end(kOtherMedia), type) != std::end(kOtherMedia);
}

// Compares the whole extension, ignoring case: "a.MP4" passes, while "a.m4a" does not, being sound
// only.
bool isTutorialVideo(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0) return false;
    const QStringView extension = QStringView(fileName).mid(dot + 1);
    for (const MediaFormat& format : kFormats)
        if (format.video && extension.compare(format.extension, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString tutorialFormatsText()
{
    QStringList videos;
    for (const MediaFormat& format : kFormats)
        if (format.video) videos << format.extension;
    // The last name is set apart for the closing "及", giving "asf、wmv、…、ogv及vob". takeLast() needs
    // at least one video format in the table.
    const QString last = videos.takeLast();
    return QCoreApplication::translate("MediaFormats", "%1及%2")
        .arg(videos.join(QCoreApplication::translate("MediaFormats", "、")), last);
}
