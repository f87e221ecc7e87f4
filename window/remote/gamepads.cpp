/*
 * Carries button reports from a reader on its own thread to the key injector on this object's
 * thread. A press is looked up in the mapping and remembered under its device and button; the
 * release, or the loss of the device, takes the key from that memory and not from the mapping. So
 * a key goes up as the key that went down, even when the mapping has been read again in between.
 */
#include "remote/gamepads.h"

#include <QCoreApplication>
#include <QFile>

#include <vector>

#include "app/atomic_file.h"
#include "app/main_window.h"
#include "remote/gamepad_reader.h"

Gamepads::Gamepads(Form1& owner, QString file)
    : window(owner), iniPath(std::move(file)), settings{defaultGamepadMapping(), {}}, keys(owner)
{
    if (!QFile::exists(iniPath)) {
        QString error;
        writeFileAtomically(iniPath, defaultGamepadIniText().toUtf8(), &error);
    }
    // The reader has no parent, because Qt does not move an object with a parent to another
    // thread; the destructor deletes it. The signals are connected before the thread starts, so
    // the controllers found by the first look are not missed.
    reader = new GamepadReader;
    reader->moveToThread(&thread);
    connect(reader, &GamepadReader::connected, this, &Gamepads::connected);
    connect(reader, &GamepadReader::disconnected, this, &Gamepads::disconnected);
    connect(reader, &GamepadReader::buttonChanged, this, &Gamepads::buttonChanged);
    connect(&thread, &QThread::started, reader, &GamepadReader::start);
    thread.start();
}

Gamepads::~Gamepads()
{
    // Stopping has to run on the reader's thread while its event loop still turns, and the
    // blocking call waits for that. Only then may the loop quit, and only after the wait is the
    // reader free to be deleted from here.
    QMetaObject::invokeMethod(reader, &GamepadReader::stop, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    delete reader;
}

void Gamepads::connected(int, const QString& name)
{
    QFile file(iniPath);
    // An ini file that cannot be opened gives the default mapping.
    settings = file.open(QIODevice::ReadOnly) ? parseGamepadIni(QString::fromUtf8(file.readAll()))
                                              : GamepadSettings{defaultGamepadMapping(), {}};
    QString message = QCoreApplication::translate("Gamepads", "手柄已连接：") + name;
    if (!settings.ignoredLines.isEmpty())
        message += QCoreApplication::translate("Gamepads", "（gamepad.ini 中无法识别、已忽略：")
            + settings.ignoredLines.join(QCoreApplication::translate("Gamepads", "；"))
            + QString::fromUtf16(u"）");
    window.showMessage(message);
}

void Gamepads::buttonChanged(int device, const QString& button, bool pressed)
{
    const std::pair<int, QString> which{device, button};
    if (pressed) {
        const auto mapped = settings.mapping.find(button);
        if (mapped == settings.mapping.end() || held.count(which)) return;
        // Recorded before the key is sent: sending is synchronous, and if it runs an event loop of
        // its own, the release that arrives there already finds its entry.
        held[which] = mapped->second;
        keys.press(mapped->second);
        return;
    }
    const auto down = held.find(which);
    if (down == held.end()) return;
    const QKeyCombination key = down->second;
    held.erase(down);
    keys.release(key);
}

void Gamepads::disconnected(int device)
{
    // The keys are collected first and released after the loop, since a release runs other code
    // that could change the map under the iterator.
    std::vector<QKeyCombination> released;
    for (auto down = held.begin(); down != held.end();) {
        if (down->first.first == device) {
            released.push_back(down->second);
            down = held.erase(down);
        } else {
            ++down;
        }
    }
    for (const QKeyCombination key : released) keys.release(key);
}
