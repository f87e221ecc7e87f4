#pragma once

#include <QString>

#include <optional>
#include <span>

#include "input/command_table.h"

// A key that two ways of running commands would both take, named with the two commands (by
// their menu items, or where they have none by what the key help calls them).
struct KeyClash {
    QString key;
    QString first;
    QString second;
};

// The first key of the rows, or of the recognizer's keys, taken twice. A shortcut or menu
// accelerator takes its key before the key handler sees it, so it may share its key with
// nothing; the key handler's Ctrl keys, and its keys taken by themselves (the clicker's among
// them), may each share theirs only with a key of another kind; no two arrow commands share a
// sequence. Here rather than among the rules, since only the toolkit reads a shortcut's text.
std::optional<KeyClash> keyBoundTwice(std::span<const CommandRow> rows);
