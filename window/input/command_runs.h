#pragma once

#include "input/command_table.h"

class Form1;
class QAction;

// What each row of command_table.h runs in the window, and the member of Form1 that holds its
// menu item. Every way to run a command runs it through here.
struct CommandRun {
    Command command;
    QAction* Form1::*item;  // null for a command in no menu
    void (*run)(Form1&);
};

const CommandRun& commandRun(Command command);
void runCommand(Form1& window, Command command);
