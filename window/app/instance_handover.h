#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

// A second start hands what it was given to the running program over a local socket. The
// socket is named after the program directory, so copies in two folders never meet, and lies
// in the user's runtime folder, so no other user can reach it.

QString handOverServerName(const QString& programDir, const QString& runtimeDir);

// What a second start hands over: the command-line text without its double quotes, made
// absolute against the folder it was started in, since the running program's is another one.
QString handedOverPath(const QString& commandLineText, const QString& startFolder);

// The second start's side: delivers the text, waiting at most waitMs for a running program
// that is still starting. False when none took it.
bool handOver(const QString& serverName, const QString& text, int waitMs = 3000);

// The running program's side. A hand-over that arrives while a modal window is open waits until
// it has closed, so no command the window suspended finds another file under it; of several
// that wait, the last file wins. Only the holder of the instance lock owns the name and clears
// a socket a crash left there; a program running without the lock never takes the name from
// one that listens.
class HandOverServer : public QObject {
    Q_OBJECT
public:
    HandOverServer(const QString& serverName, bool ownsName, QObject* parent = nullptr);
    bool isListening() const { return server_.isListening(); }

signals:
    // A second start came; path is "" when it named no file.
    void handedOver(const QString& path);

private:
    void accept();
    void take(const QString& text);
    void deliver();

    QLocalServer server_;
    QTimer delivery_;
    std::optional<QString> path_;  // what waits to be delivered
};
