#pragma once

// Whether the window system fills the screen with a window that asks to be full screen. On X
// that is the window manager's work; a bare X server (a TV box started with xinit) or a window
// manager without full screen leaves the window as it was, and the program fills the screen
// itself.
class FullScreenSupport {
public:
    virtual ~FullScreenSupport() = default;
    virtual bool windowManagerFillsScreen() const = 0;
};

// The display's own answer, asked afresh each time: a window manager may start or end while the
// program runs. Every platform but X fills the screen itself.
const FullScreenSupport& displayFullScreenSupport();
