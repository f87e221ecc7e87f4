#pragma once

#include <QApplication>

// One application object for the whole test executable.
inline QApplication& testApplication()
{
    static int argc = 1;
    static char name[] = "movrepet-tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}
