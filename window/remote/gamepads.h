#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QString>
#include <QThread>

#include <map>
#include <utility>

#include "remote/gamepad_mapping.h"
#include "remote/key_injector.h"

class Form1;
class GamepadReader;

// Gamepads as keyboards of the main window: each button sends the key the mapping gives it, the
// way the keyboard sends it, so the arrows, Enter and Esc drive the arrow commands with their
// echo, and the clicker's keys run theirs. The mapping is read from the ini file each time a
// gamepad arrives; a first start writes the file with the defaults.
class Gamepads : public QObject {
    Q_OBJECT
public:
    Gamepads(Form1& owner, QString file);
    ~Gamepads() override;

    // What a button of a device does, as the reader reports it.
    void buttonChanged(int device, const QString& button, bool pressed);
    // A device that leaves lets go of every key its buttons held down.
    void disconnected(int device);
    void connected(int device, const QString& name);

private:
    Form1& window;
    QString iniPath;
    GamepadSettings settings;
    KeyInjector keys;
    std::map<std::pair<int, QString>, QKeyCombination> held;
    QThread thread;
    GamepadReader* reader = nullptr;
};
