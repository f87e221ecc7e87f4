#pragma once

#include <QString>

#include <span>

class Form1;

// One row per arrow command: what the help and the status bar call it, the arrows that type
// it, the window's command it runs, and whether it needs a tutorial to act on. The recognizer,
// the help text and the menus' arrow reminders all come from these rows.
struct ArrowCommandRow {
    // A row cannot be written without its command.
    constexpr ArrowCommandRow(const char16_t* label, const char16_t* sequence, void (Form1::*run)(),
                              bool needsTutorial = false)
        : label(label), sequence(sequence), run(run), needsTutorial(needsTutorial)
    {
    }
    const char16_t* label;  // without the dots that fill a name to eight characters
    const char16_t* sequence;
    void (Form1::*run)();
    bool needsTutorial;
};

std::span<const ArrowCommandRow> arrowCommandTable();

// The table as the window keeps it: "name:sequence" entries joined by "|", each name filled
// with "." to eight characters.
QString buildKeyOrderList();

// The arrows that type the command running this, for the menus' reminders; empty for none.
QString arrowSequenceOf(void (Form1::*run)());
