// Form1 bodies: the window's stacking order.
#include <utility>

#include "app/main_window.h"

void Form1::setStacking(QAction* chosen, Qt::WindowFlags hint)
{
    for (QAction* item : {win111, win222, win333}) item->setChecked(item == chosen);

    const Qt::WindowFlags stackHints = Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint;
    if ((windowFlags() & stackHints) == hint) return;
    // Changing window flags hides the window; show it again where it was.
    const bool wasVisible = isVisible();
    const QRect where = geometry();
    setWindowFlags((windowFlags() & ~stackHints) | hint);
    if (wasVisible) {
        setGeometry(where);
        show();
    }
}

// A window manager gives a new window the keyboard; where there is none (a bare X server), the
// window takes it itself, or the accelerators would wait for a first click.
void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!std::exchange(shownOnce, true)) activateWindow();
}

void Form1::bringToFront()
{
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Form1::win111_Click()
{
    setStacking(win111, Qt::WindowStaysOnTopHint);
}

void Form1::win222_Click()
{
    setStacking(win222, {});
}

void Form1::win333_Click()
{
    setStacking(win333, Qt::WindowStaysOnBottomHint);
    lower();
}
