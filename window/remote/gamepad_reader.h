#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <map>

struct _SDL_GameController;

// Reads the game controllers through SDL on a thread of its own, so neither opening a device nor
// reading it ever holds up the window. It looks once a second for a controller to arrive, and
// only while one is open as often as a press needs. Several controllers work at once.
class GamepadReader : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Both on the reader's thread: SDL starts there and stops there, and stop comes before the
    // reader is deleted.
    void start();
    void stop();

signals:
    void connected(int device, const QString& name);
    void disconnected(int device);
    void buttonChanged(int device, const QString& button, bool pressed);

private:
    void look();

    bool started = false;
    QTimer* timer = nullptr;
    std::map<int, _SDL_GameController*> open;
};
