#pragma once

#include <QDBusConnection>
#include <QObject>

#include <optional>

class QDBusPendingCallWatcher;

// Keeps the desktop's screen saver and screen blanking off through the org.freedesktop.ScreenSaver
// service of the session bus. Without a bus or such a service nothing happens. Calls never wait:
// each goes out when the one before it has been answered; only the release at exit waits,
// briefly, so that it leaves before the program does.
class ScreenSaverInhibitor : public QObject {
public:
    explicit ScreenSaverInhibitor(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                                  QObject* parent = nullptr);
    ~ScreenSaverInhibitor() override;

    void setInhibited(bool on);
    // The service has granted the wish to keep the screen on, and it holds now.
    bool holds() const { return cookie_.has_value(); }

private:
    void next();
    void answered();
    void call(const char* method, const QVariantList& arguments);

    QDBusConnection bus_;
    bool wanted_ = false;
    bool refused_ = false;  // the last ask was turned down: ask again only when asked anew
    std::optional<uint> cookie_;
    QDBusPendingCallWatcher* pending_ = nullptr;
    bool pendingInhibit_ = false;
};
