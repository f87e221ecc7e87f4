#include "playback/seamless_standby.h"

#include <QByteArrayList>
#include <mpv/client.h>

#include <utility>
#include <vector>

bool sendMpvCommand(mpv_handle* mpv, uint64_t reply, const QStringList& args)
{
    if (!mpv) return false;
    QByteArrayList utf8;
    for (const QString& arg : args) utf8.append(arg.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& arg : utf8) argv.push_back(arg.constData());
    argv.push_back(nullptr);
    return mpv_command_async(mpv, reply, argv.data()) >= 0;
}

namespace {

QString secondsText(double seconds)
{
    return QString::number(seconds, 'f', 6);
}

void setPaused(mpv_handle* mpv, bool paused)
{
    int flag = paused ? 1 : 0;
    mpv_set_property_async(mpv, 0, "pause", MPV_FORMAT_FLAG, &flag);
}

}  // namespace

void SeamlessStandby::adopt(mpv_handle* mpv)
{
    mpv_ = mpv;
    setPaused(mpv_, true);
}

mpv_handle* SeamlessStandby::release()
{
    mpv_handle* mpv = mpv_;
    *this = SeamlessStandby{};
    return mpv;
}

void SeamlessStandby::goTo(const QString& file, double seconds, uint64_t& replies)
{
    if (!mpv_) return;
    if (file != file_) {
        file_ = file;
        entryId_ = 0;
        opened_ = false;
        ready_ = false;
        seekReply_ = 0;
        target_ = seconds;
        // Opened straight at the frame it waits on: the seek at opening is exact, like all.
        const QString start = secondsText(seconds);
        const QByteArray startUtf8 = start.toUtf8();
        const char* value = startUtf8.constData();
        mpv_set_property_async(mpv_, 0, "start", MPV_FORMAT_STRING, &value);
        loadReply_ = ++replies;
        if (!sendMpvCommand(mpv_, loadReply_, {QStringLiteral("loadfile"), file})) {
            loadReply_ = 0;
            file_.clear();
        }
        return;
    }
    if (target_ == seconds) return;
    seek(seconds, replies);
}

void SeamlessStandby::refresh(uint64_t& replies)
{
    if (target_ && opened_) seek(*target_, replies);
}

// Set as the position rather than by the seek command: mpv holds a seek command back while
// the seek before it has not shown a frame, and a paused standby shows none, so it would wait.
// Exact, as every seek is here.
void SeamlessStandby::seek(double seconds, uint64_t& replies)
{
    target_ = seconds;
    ready_ = false;
    seekReply_ = ++replies;
    if (mpv_set_property_async(mpv_, seekReply_, "time-pos", MPV_FORMAT_DOUBLE, &seconds) < 0)
        seekReply_ = 0;
}

void SeamlessStandby::closeItem(uint64_t& replies)
{
    if (!mpv_ || file_.isEmpty()) return;
    sendMpvCommand(mpv_, ++replies, {QStringLiteral("stop")});
    file_.clear();
    entryId_ = 0;
    loadReply_ = seekReply_ = 0;
    opened_ = ready_ = false;
    target_.reset();
}

void SeamlessStandby::handleEvent(const mpv_event& event)
{
    switch (event.event_id) {
    case MPV_EVENT_COMMAND_REPLY:
        if (event.reply_userdata == 0) break;
        if (event.reply_userdata == loadReply_) {
            loadReply_ = 0;
            const mpv_node& result = static_cast<const mpv_event_command*>(event.data)->result;
            if (event.error < 0 || result.format != MPV_FORMAT_NODE_MAP) {
                file_.clear();
                break;
            }
            const mpv_node_list* map = result.u.list;
            for (int i = 0; i < map->num; ++i)
                if (qstrcmp(map->keys[i], "playlist_entry_id") == 0
                    && map->values[i].format == MPV_FORMAT_INT64)
                    entryId_ = map->values[i].u.int64;
        }
        break;
    case MPV_EVENT_SET_PROPERTY_REPLY:
        if (event.reply_userdata != 0 && event.reply_userdata == seekReply_) {
            seekReply_ = 0;
            if (event.error < 0) target_.reset();
        }
        break;
    case MPV_EVENT_FILE_LOADED: opened_ = entryId_ != 0 && loadReply_ == 0; break;
    case MPV_EVENT_END_FILE:
        // Closed or failed: it opens again when next needed.
        if (static_cast<const mpv_event_end_file*>(event.data)->playlist_entry_id == entryId_) {
            file_.clear();
            opened_ = ready_ = false;
            target_.reset();
        }
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        // A restart after the last seek's reply is that seek's: mpv carries out a seek in the
        // same turn of its loop as the request that asked for it.
        if (opened_ && loadReply_ == 0 && seekReply_ == 0 && target_) ready_ = true;
        break;
    default: break;
    }
}

bool SeamlessStandby::readyAt(const QString& file, double seconds) const
{
    return mpv_ && ready_ && file == file_ && target_ == seconds;
}

SeamlessStandby::Taken SeamlessStandby::takeOver(mpv_handle* finished, int64_t finishedEntry,
                                                 const QString& file, double seconds,
                                                 uint64_t& replies)
{
    const Taken taken{mpv_, entryId_};
    setPaused(mpv_, false);
    setPaused(finished, true);
    mpv_ = finished;
    file_ = file;
    entryId_ = finishedEntry;
    loadReply_ = 0;
    opened_ = true;
    seek(seconds, replies);
    return taken;
}
