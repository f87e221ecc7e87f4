#pragma once

#include <QKeyCombination>

class QWidget;

// Gives a key to the program the way the keyboard would, even while another program has the
// focus: to the window the keyboard would reach now (the modal box on top, else the main
// window, where an open menu takes it first), with its modifier keys pressed before it and
// released after it. A menu accelerator of the main window runs its item.
class KeyInjector {
public:
    explicit KeyInjector(QWidget& target) : mainWindow(target) {}

    void press(QKeyCombination key);
    void release(QKeyCombination key);

private:
    QWidget& mainWindow;
};
