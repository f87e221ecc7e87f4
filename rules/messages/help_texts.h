#pragma once

#include <QString>

// The texts of the help viewer, written with "BR" for each line break.

// Shown when keyboard-control mode is switched on; the remotes' paragraph follows the keys.
QString keyboardHelpText();
// The arrow-command help: introduction, every entry of the command table, the shortcut list.
QString arrowCommandHelpText(const QString& keyorderlist);
QString aboutText(const QString& SoftVer1);
QString authorText();
QString segmentText();
QString tutorialHowToText();
