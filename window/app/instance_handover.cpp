#include "app/instance_handover.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// A path never comes near this; anything longer is not a hand-over.
constexpr qsizetype kLongestMessage = 64 * 1024;
// A start that has not finished its message by then is given up.
constexpr int kMessageMs = 5000;
// How often a hand-over held back by a modal window looks again.
constexpr int kRetryMs = 200;

// Ends every message, so that a start cut off while it wrote, or a mere knock, hands nothing.
constexpr char kEnd = '\0';

int msLeft(const QDeadlineTimer& deadline)
{
    return int(std::clamp<qint64>(deadline.remainingTime(), 1, kMessageMs));
}

bool someoneListens(const QString& serverName)
{
    QLocalSocket knock;
    knock.connectToServer(serverName);
    return knock.waitForConnected(200);
}

}  // namespace

QString handOverServerName(const QString& programDir, const QString& runtimeDir)
{
    const QString name = "movrepet-"
        + QCryptographicHash::hash(QDir::cleanPath(programDir).toUtf8(), QCryptographicHash::Sha256)
              .toHex()
              .left(24);
    return runtimeDir.isEmpty() ? name : QDir(runtimeDir).filePath(name);
}

QString handedOverPath(const QString& commandLineText, const QString& startFolder)
{
    const QString path = QString(commandLineText).remove(u'"');
    if (path.isEmpty()) return path;
    return QDir::cleanPath(QDir(startFolder).absoluteFilePath(path));
}

bool handOver(const QString& serverName, const QString& text, int waitMs)
{
    QLocalSocket socket;
    const QDeadlineTimer deadline(waitMs);
    // The running program may be starting still: its server comes up just after its lock.
    for (;;) {
        socket.connectToServer(serverName);
        if (socket.waitForConnected(msLeft(deadline))) break;
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    socket.write(text.toUtf8() + kEnd);
    socket.disconnectFromServer();
    return socket.state() == QLocalSocket::UnconnectedState
        || socket.waitForDisconnected(msLeft(deadline));
}

HandOverServer::HandOverServer(const QString& serverName, bool ownsName, QObject* parent)
    : QObject(parent)
{
    delivery_.setSingleShot(true);
    connect(&delivery_, &QTimer::timeout, this, &HandOverServer::deliver);
    connect(&server_, &QLocalServer::newConnection, this, &HandOverServer::accept);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (ownsName)
        QLocalServer::removeServer(serverName);
    else if (someoneListens(serverName))
        return;
    server_.listen(serverName);
}

void HandOverServer::accept()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        struct Message {
            QByteArray bytes;
            bool refused = false;
        };
        auto message = std::make_shared<Message>();
        const auto refuse = [socket, message] {
            message->refused = true;
            socket->abort();
        };
        connect(socket, &QLocalSocket::readyRead, this, [socket, message, refuse] {
            message->bytes += socket->readAll();
            if (message->bytes.size() > kLongestMessage) refuse();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, message] {
            if (message->refused) return socket->deleteLater();
            message->bytes += socket->readAll();
            const QByteArray& bytes = message->bytes;
            if (bytes.size() <= kLongestMessage && bytes.indexOf(kEnd) == bytes.size() - 1
                && !bytes.isEmpty())
                take(QString::fromUtf8(bytes.chopped(1)));
            socket->deleteLater();
        });
        QTimer::singleShot(kMessageMs, socket, refuse);
    }
}

// A start without a file only asks to be shown; it never drops a file that waits.
void HandOverServer::take(const QString& text)
{
    if (!text.isEmpty() || !path_) path_ = text;
    if (!delivery_.isActive()) delivery_.start(0);
}

void HandOverServer::deliver()
{
    if (!path_) return;
    if (QApplication::activeModalWidget()) {
        delivery_.start(kRetryMs);
        return;
    }
    emit handedOver(*std::exchange(path_, std::nullopt));
}
