#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

// Runs the event loop until condition holds; false when it still does not after the time.
inline bool waitUntil(const std::function<bool()>& condition, int milliseconds = 10000)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return true;
}

// Lets the player's events arrive, for checks that something stays as it is.
inline void settle(int milliseconds = 400)
{
    waitUntil([] { return false; }, milliseconds);
}
