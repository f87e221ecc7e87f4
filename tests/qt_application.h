#pragma once

#include <QApplication>

#include "qstring_printer.h"

// One application object for the whole test executable.
inline QApplication& testApplication()
{
    static int argc = 1;
    static char name[] = "movrepet-tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt 6.4 crashes tearing down input devices at static destruction.
    static auto* app = new QApplication(argc, argv);
    return *app;
}
