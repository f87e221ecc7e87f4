#pragma once

#include <QString>

class Form1;

// The arrows of the arrow command that runs `command`, for the menus' reminders; empty when
// no arrow command runs it.
QString arrowsRunning(void (Form1::*command)());
