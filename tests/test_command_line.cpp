/*
 * Checks how the program's arguments become one text to open, and how the same arguments are
 * sorted into a request to play, show help, show the version or refuse an option. The functions
 * under test take plain string lists and return values, so no window or player is needed. Only the
 * sorting depends on the disk, which is why that test works in a folder of its own.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "qstring_printer.h"

TEST(CommandLine, PathsPassAsTheyCameAndFileUrlsBecomeLocalPaths)
{
    // Percent escapes are decoded only in file URLs: "100%25.wmv" as a plain path keeps its "%25",
    // while "c%25.wmv" in a URL ends as "c%.wmv".
    const struct {
        QStringList arguments;
        QString text;
    } cases[] = {
        {{}, ""},
        {{"/home/u/舞.wmv"}, "/home/u/舞.wmv"},
        // Quotes are left for start-up to remove; an unquoted path with spaces is rejoined.
        {{"\"/home/u/a b.wmv\""}, "\"/home/u/a b.wmv\""},
        {{"/home/u/a", "b.wmv"}, "/home/u/a b.wmv"},
        {{"/home/u/100%25.wmv"}, "/home/u/100%25.wmv"},
        {{"file:///home/u/%E8%88%9E.wmv"}, "/home/u/舞.wmv"},
        {{"file:///home/u/a%20b%23c%25.wmv"}, "/home/u/a b#c%.wmv"},
        {{"FILE://localhost/home/u/a.wmv"}, "/home/u/a.wmv"},
        {{"file:/home/u/a.wmv"}, "/home/u/a.wmv"},
        // Not a usable local URL: kept as text, so the play command reports it.
        {{"file:///home/u/bad%zz.wmv"}, "file:///home/u/bad%zz.wmv"},
        {{"http://example.com/a.wmv"}, "http://example.com/a.wmv"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commandLineText(c.arguments), c.text) << c.arguments.join(' ').toStdString();
}

// Anything else that begins with "-" is refused, unless it names a file, alone or as part of a
// name split at its spaces.
TEST(CommandLine, OnlyHelpOrVersionAloneAreOptions)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Opening for writing is enough to create each file, empty; only its existence matters here.
    for (const char* name : {"-dance.mp4", "a.mp4", "my - dance.mp4"})
        QFile(folder.filePath(QString::fromUtf8(name))).open(QIODevice::WriteOnly);
    // The cases use relative names, so they are looked up in the current folder, which the whole
    // test process shares.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // A lone "-" is refused, yet "my", "-", "dance.mp4" plays because joined with spaces it names
    // an existing file. A missing "gone.mp4" still counts as Play, as no argument begins with a
    // dash.
    const struct {
        QStringList arguments;
        StartRequest request;
    } cases[] = {
        {{"--help"}, StartRequest::Help},
        {{"--version"}, StartRequest::Version},
        {{}, StartRequest::Play},
        {{"--help", "a.mp4"}, StartRequest::UnknownOption},
        {{"--version", "--help"}, StartRequest::UnknownOption},
        {{"-h"}, StartRequest::UnknownOption},
        {{"-v"}, StartRequest::UnknownOption},
        {{"--help=1"}, StartRequest::UnknownOption},
        {{"--versions"}, StartRequest::UnknownOption},
        {{"--bogus"}, StartRequest::UnknownOption},
        {{"--"}, StartRequest::UnknownOption},
        {{"-"}, StartRequest::UnknownOption},
        {{"-gone.mp4"}, StartRequest::UnknownOption},
        {{"-dance.mp4"}, StartRequest::Play},
        {{"my", "-", "dance.mp4"}, StartRequest::Play},
        {{"a.mp4"}, StartRequest::Play},
        {{"gone.mp4"}, StartRequest::Play},
        {{folder.filePath("-gone.mp4")}, StartRequest::Play},
        {{"file:///tmp/-gone.mp4"}, StartRequest::Play},
    };
    for (const auto& c : cases)
        EXPECT_EQ(startRequest(c.arguments), c.request) << c.arguments.join(' ').toStdString();
    // The option named is the offending one, not simply the first argument.
    EXPECT_TRUE(
        unknownOptionText({"a.mp4", "--bogus"}).startsWith("movrepet：不认识的选项：--bogus\n"));
    EXPECT_TRUE(unknownOptionText({"-h"}).endsWith(helpText()));
    // Go back before the temporary folder is deleted at the end of the scope, or later tests would
    // run in a removed directory.
    QDir::setCurrent(before);
}

TEST(CommandLine, HelpNamesBothOptionsAndVersionNamesBothPrograms)
{
    const QString help = helpText();
    EXPECT_TRUE(help.contains("--help")) << help.toStdString();
    EXPECT_TRUE(help.contains("--version")) << help.toStdString();
    EXPECT_EQ(versionText("1.71", "mpv 0.35.1"), "KestrumMovrepet 1.71\nmpv 0.35.1\n");
}
