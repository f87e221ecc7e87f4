#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "wait_until.h"

// Input as the window system delivers it: through the window, with the toolkit's own
// double-click detection (press, release, press, release).
namespace real_input {

inline QPoint inWindow(const QWidget* widget)
{
    return widget->mapTo(widget->window(), widget->rect().center());
}

inline void click(QWidget* widget)
{
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, inWindow(widget));
}

inline void doubleClick(QWidget* widget)
{
    QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, {}, inWindow(widget));
}

// Shows the window and waits until the window system makes it the active one.
inline bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return waitUntil([&] { return window.isActiveWindow(); });
}

inline void key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

}  // namespace real_input
