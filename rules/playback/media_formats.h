#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <span>

// The formats of today's tutorials and clips, which mpv plays and slows down like any other.
// The designed scan text stays as it is; these are accepted beside it.
struct MediaFormat {
    QLatin1StringView extension;  // lower case, without the dot
    bool video;                   // a tutorial can be made of it
};
std::span<const MediaFormat> mediaFormats();

// The scan text of the folder scan: the designed text, then ";*.ext" for every format it does
// not already name.
QString acceptedPatterns(const QString& canOpenExt);

// The file-open dialog's entry for every accepted pattern, in lower and upper case, since the
// dialog tells letter cases apart. Only the text before its pattern group shows.
QString mediaFilterEntry(const QString& canOpenExt);

// A file to hand to the player: its extension is one of the accepted patterns (in any letter
// case), or its content or name says audio or video. A text, a picture or a document is not.
bool isMediaFile(const QString& path, const QString& canOpenExt);

// A tutorial's video: its extension (after the last ".") is a video format's, in any letter
// case.
bool isTutorialVideo(const QString& fileName);

// The video formats as the learner reads them: "asf、wmv、…及vob".
QString tutorialFormatsText();
