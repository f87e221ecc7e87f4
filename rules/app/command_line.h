#pragma once

#include <QString>
#include <QStringList>

// What a start asks for. --help or --version, alone, print and end without a window. Any other
// argument that begins with "-" and names no file there is an option the program does not
// know: the usage goes to standard error, and the start ends with code 2, before any window or
// hand-over. The rest is the media path start-up examines, also a file whose name begins with
// "-".
enum class StartRequest { Play, Help, Version, UnknownOption };
StartRequest startRequest(const QStringList& arguments);

// What standard error gets for an unknown option: the first one, then the usage.
QString unknownOptionText(const QStringList& arguments);

// What --help and --version print.
QString helpText();
QString versionText(const QString& programVersion, const QString& playerVersion);

// The command-line text start-up examines: the arguments joined by spaces, as they came.
// A file:// URL, which some file managers pass instead of a path, becomes the local path it
// names, percent-decoded.
QString commandLineText(const QStringList& arguments);

// What the learner is told when the file named on the command line is not there to play:
// which file (the text as given), and why.
QString unopenedFileMessage(const QString& commandLineText);
