#include "web_tools/screen_saver_inhibitor.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <utility>

namespace {

const char* const kService = "org.freedesktop.ScreenSaver";
const char* const kPath = "/org/freedesktop/ScreenSaver";
const char* const kInterface = "org.freedesktop.ScreenSaver";
constexpr int kCallMs = 2000;

}  // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus)
{
}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    if (pending_) {
        pending_->disconnect(this);
        pending_->waitForFinished();
        if (pendingInhibit_) {
            const QDBusPendingReply<uint> reply = *pending_;
            if (reply.isValid()) cookie_ = reply.value();
        }
        delete pending_;
    }
    if (cookie_) {
        QDBusMessage release =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, "UnInhibit");
        release << *cookie_;
        bus_.call(release, QDBus::Block, kCallMs);
    }
}

void ScreenSaverInhibitor::setInhibited(bool on)
{
    wanted_ = on;
    if (on) refused_ = false;
    next();
}

void ScreenSaverInhibitor::next()
{
    if (pending_ || !bus_.isConnected()) return;
    if (wanted_ && !cookie_ && !refused_) {
        call("Inhibit",
             {QStringLiteral("KestrumMovrepet"),
              QCoreApplication::translate("ScreenSaver", "正在播放视频")});
        pendingInhibit_ = true;
    } else if (!wanted_ && cookie_) {
        call("UnInhibit", {*std::exchange(cookie_, std::nullopt)});
        pendingInhibit_ = false;
    }
}

void ScreenSaverInhibitor::call(const char* method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    pending_ = new QDBusPendingCallWatcher(bus_.asyncCall(message, kCallMs), this);
    connect(pending_, &QDBusPendingCallWatcher::finished, this, &ScreenSaverInhibitor::answered);
}

void ScreenSaverInhibitor::answered()
{
    QDBusPendingCallWatcher* done = std::exchange(pending_, nullptr);
    done->deleteLater();
    if (pendingInhibit_) {
        const QDBusPendingReply<uint> reply = *done;
        if (reply.isValid())
            cookie_ = reply.value();
        else
            refused_ = true;  // no such service, or it said no
    }
    next();
}
