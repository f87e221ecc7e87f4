#pragma once

#include <QString>
#include <QStringList>

// The command-line text start-up examines: the arguments joined by spaces, as they came.
// A file:// URL, which some file managers pass instead of a path, becomes the local path it
// names, percent-decoded.
QString commandLineText(const QStringList& arguments);

// `movrepet --help` (or -h) alone asks for the help text instead of a file.
bool asksForHelp(const QStringList& arguments);
