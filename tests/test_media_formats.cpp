/*
 * Checks which file names and contents count as media, and that every place naming the formats
 * agrees with one list. The first tests feed names or pattern texts to the format functions and
 * compare the answers. The claims test walks mediaFormats() and looks each format up in the
 * desktop entry and the AppStream file, whose paths come from environment variables. The last test
 * writes small real files, because there the content can decide.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "playback/media_formats.h"
#include "qstring_printer.h"

namespace {

TEST(MediaFormats, TutorialVideosAreKnownByTheirExtensionInAnyLetterCase)
{
    // Only the text after the last dot counts, and it must match whole: "a.b.mov" is a video,
    // "i.mp4.txt" and "l.mp44" are not, and "mp4" has no extension at all. Audio formats are media
    // but not tutorial videos.
    const struct {
        const char* name;
        bool video;
    } cases[] = {
        {"a.mp4", true},      {"A.MP4", true},  {"b.Mkv", true},  {"第一课.webm", true},
        {"c.m2ts", true},     {"d.WMV", true},  {"e.vob", true},  {"a.b.mov", true},
        {"f.flac", false},    {"g.m4a", false}, {"h.mp3", false}, {"mp4", false},
        {"i.mp4.txt", false}, {"j.mp", false},  {"k.", false},    {"l.mp44", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isTutorialVideo(QString::fromUtf8(c.name)), c.video) << c.name;
}

TEST(MediaFormats, TheScanTextKeepsTheDesignedTextAndAddsEachOtherFormatOnce)
{
    const QString designed = "*.mp3;*.mkv;*.wmv";
    const QString accepted = acceptedPatterns(designed);
    EXPECT_TRUE(accepted.startsWith(designed + ";*.asf;*.mp4;")) << accepted.toStdString();
    EXPECT_EQ(accepted.count("*.mkv"), 1);
    EXPECT_EQ(accepted.count("*.wmv"), 1);
    EXPECT_TRUE(accepted.endsWith(";*.flac;*.opus;*.oga")) << accepted.toStdString();
}

// The file-open dialog tells letter cases apart, so its entry must match both.
TEST(MediaFormats, TheFilterEntryTakesTodaysClipsInEitherCase)
{
    const QString entry = mediaFilterEntry("*.mp3;*.wmv");
    // Takes the last parenthesised group, at the very end of the entry. Without one, a single
    // empty pattern is left, which matches no name, so the first loop below fails.
    const QRegularExpression group(R"(\(([^()]*)\)$)");
    const QStringList patterns = group.match(entry).captured(1).split(' ');
    const auto taken = [&](const QString& name) {
        // The converted wildcard is anchored at both ends, so "*.mp4" does not take "x.mp4.part",
        // and it is case-sensitive.
        for (const QString& pattern : patterns)
            if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
                    .match(name)
                    .hasMatch())
                return true;
        return false;
    };
    for (const char* name : {"x.mp4", "X.MP4", "x.webm", "x.FLAC", "x.mp3", "x.WMV", "x.opus"})
        EXPECT_TRUE(taken(name)) << name;
    for (const char* name : {"x.txt", "x.jpg", "x.mp4.part"}) EXPECT_FALSE(taken(name)) << name;
}

// Splits the first capture of every match at semicolons, so one "a;b;" line gives two types and an
// element holding one type gives one. A file that cannot be opened fails the test but still
// returns an empty list.
QStringList claimedIn(const char* variable, const QRegularExpression& claim)
{
    QFile file(QString::fromLocal8Bit(qgetenv(variable)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << variable;
    QStringList types;
    auto matches = claim.globalMatch(QString::fromUtf8(file.readAll()));
    while (matches.hasNext()) types << matches.next().captured(1).split(';', Qt::SkipEmptyParts);
    return types;
}

// A file manager offers the program for a clip only when one of the clip's types is claimed.
TEST(MediaFormats, TheDesktopEntryAndTheAppStreamFileClaimEveryFormat)
{
    const QStringList desktop =
        claimedIn("MOVREPET_DESKTOP_ENTRY", QRegularExpression("(?m)^MimeType=(.*)$"));
    const QStringList appStream =
        claimedIn("MOVREPET_METAINFO", QRegularExpression("<mediatype>([^<]*)</mediatype>"));
    const QMimeDatabase types;
    // A format added to the list must be claimed in both files, or this loop fails.
    for (const MediaFormat& format : mediaFormats()) {
        const QString name = "x." + QString(format.extension);
        // Aliases count too, since a file may claim a type under another of its names.
        QStringList candidates;
        for (const QMimeType& type : types.mimeTypesForFileName(name))
            candidates << type.name() << type.aliases();
        ASSERT_FALSE(candidates.isEmpty()) << name.toStdString();
        const auto claims = [&](const QStringList& claimed) {
            for (const QString& type : candidates)
                if (claimed.contains(type)) return true;
            return false;
        };
        EXPECT_TRUE(claims(desktop))
            << name.toStdString() << " " << candidates.join(" ").toStdString();
        EXPECT_TRUE(claims(appStream))
            << name.toStdString() << " " << candidates.join(" ").toStdString();
    }
}

// Any accepted extension is media whatever the file holds; without one the content decides.
TEST(MediaFormats, MediaIsKnownByItsExtensionOrItsContent)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The length is given because the bytes contain zeros, where a plain C string would end.
    const QByteArray asf("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16);
    const QByteArray png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    const struct {
        const char* name;
        QByteArray content;
        bool media;
    } cases[] = {
        {"lesson.WMV", "x", true},
        {"clip.mp4", "", true},
        {"song.flac", "x", true},
        {"old.rmvb", "x", true},
        {"recorded", asf, true},
        {"renamed.xyz", asf, true},
        {"notes.txt", "hello\n", false},
        {"photo.png", png, false},
        {"photo", png, false},
        {"paper.pdf", "%PDF-1.4\n", false},
        {"lesson.wmv.txt", "Part:\n", false},
        {"mp4", "hello\n", false},
    };
    for (const auto& c : cases) {
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        // Closing flushes the buffered bytes, so the check below reads the whole content.
        file.close();
        // "clip.mp4" is empty and absent from these patterns, so it passes only through the
        // formats added to them.
        EXPECT_EQ(isMediaFile(path, "*.mp3;*.rmvb;*.wmv"), c.media) << c.name;
    }
}

}  // namespace
