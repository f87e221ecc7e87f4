#pragma once

#include <QString>

#include <optional>

#include "practice/practice_tools.h"

// Arrow commands: a short sequence of arrow keys confirmed with Enter runs one of the
// program's commands, so a remote with only arrows, Enter and Esc can drive it. The commands
// themselves are the rows of command_table.h that have arrows.

// The pending sequence grows no further than this, far beyond the longest command, so a held
// key or a storm of presses from a remote cannot fill the message panel without end.
constexpr int kLongestPendingSequence = 16;

// The rows as the window keeps them: "name:sequence" entries joined by "|", every name filled
// with "." to eight characters.
QString buildKeyOrderList();

struct ArrowCommand {
    int index;     // of kArrowCommands
    QString name;  // the eight characters before the sequence, dots included
};

// The name as the program shows it: the eight characters of the table as written, or their
// translation without the dots.
QString shownArrowCommandName(const ArrowCommand& command);

// The arrows of the row that sets a practice tool.
QString arrowsOf(PracticeTool tool);

// The entry whose sequence is exactly the given one.
std::optional<ArrowCommand> findArrowCommand(const QString& keyorderlist, const QString& sequence);

// The arrow a key code adds to the pending sequence, if it is an arrow key.
std::optional<QChar> arrowForKey(int keyCode);

// What the window does for one key of keyboard-control mode, in this order: hold the idle timer,
// show the panel text, run the command or the play/pause decision, enable the idle timer.
struct ArrowStep {
    bool holdIdleTimer = false;
    std::optional<QString> panel;
    std::optional<int> command;
    bool playPause = false;
    bool enableIdleTimer = false;
};

// Feeds one key code to the recognizer; keyorder is the pending sequence, changed in place
// before any command would run. Keys other than arrows, Enter, Backspace, Delete and Esc
// change nothing.
ArrowStep arrowCommandStep(QString& keyorder, const QString& keyorderlist, int keyCode);
