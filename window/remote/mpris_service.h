#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

class Form1;
class MprisPlayerAdaptor;

// Offers the main window on the session bus as a media player (MPRIS 2), so that media keys,
// a phone and the desktop's player controls drive the practice. Without a bus nothing happens
// and nothing is said.
class MprisService : public QObject, public QDBusContext {
    Q_OBJECT
public:
    MprisService(Form1& form, QDBusConnection connection);
    ~MprisService() override;

    // The name taken on the bus; empty when there is none.
    const QString& serviceName() const { return name; }

private:
    void look();
    void restartPositionWatch();

    Form1& window;
    QDBusConnection bus;
    QString name;
    MprisPlayerAdaptor* player = nullptr;
    // Changes are told the moment a look finds them; a look costs a few comparisons.
    QTimer watch;
    QVariantMap published;
    double lastPosition = 0;
    QString lastTrack;
    bool lastPlaying = false;
    QElapsedTimer sinceLastLook;
};
