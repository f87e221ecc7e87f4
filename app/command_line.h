#pragma once

#include <QString>
#include <QStringList>

// What a start asks for. --help or --version, alone, print and end without a window; any other
// command line, a name that begins with "-" included, is the media path start-up examines.
enum class StartRequest { Play, Help, Version };
StartRequest startRequest(const QStringList& arguments);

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
