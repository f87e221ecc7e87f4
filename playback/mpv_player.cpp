#include "playback/mpv_player.h"

#include "playback/mpv_video_widget.h"
#include "playback/player_version.h"

#include <QFileInfo>
#include <QUrl>
#include <mpv/client.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstring>
#include <malloc.h>
#include <utility>

namespace {

// Every option must take: without one of them a downloader, a script or a configuration of
// mpv's own could run, a key could reach mpv, or the end of an item would not show as the
// program expects. *refused names the first that did not.
mpv_handle* createMpv(bool headless, QString* refused)
{
    // The adapter speaks client API 2.0; an older library cannot serve it.
    if (clientApiTooOld(mpv_client_api_version())) return nullptr;
    mpv_handle* mpv = mpv_create();
    if (!mpv) return nullptr;
    const char* const options[][2] = {
        {"vo", headless ? "null" : "libmpv"},
        // The machine's sound servers and devices, in mpv's own order of trying. Not its SDL
        // output: on Linux that only reaches the same ones again, through a library that leaves
        // its audio state behind when none of them answers.
        {"ao", headless ? "null" : "pipewire,pulse,alsa,jack"},
        // No downloader, script, user configuration or profile of mpv's own ever runs.
        {"ytdl", "no"},
        {"load-scripts", "no"},
        {"config", "no"},
        {"osc", "no"},
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        // A media file never makes mpv open other files: no playlists, folders or references.
        {"access-references", "no"},
        // Every key belongs to the program.
        {"input-default-bindings", "no"},
        {"input-builtin-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"input-media-keys", "no"},
        // The end of an item stays open and shows as eof-reached; the program decides what next.
        {"keep-open", "always"},
        // mpv never pauses on its own: its pause at an end may come late, on a busy machine after
        // the next item has started, and would leave that one paused.
        {"keep-open-pause", "no"},
        {"idle", "yes"},
        {"hr-seek", "yes"},
        // Every speed, the learner's and the ladder's, keeps the music's pitch.
        {"audio-pitch-correction", "yes"},
        {"network-timeout", "5"},
        {"terminal", "no"},
    };
    for (const auto& [name, value] : options) {
        if (mpv_set_option_string(mpv, name, value) < 0) {
            *refused = QString("%1=%2").arg(name, value);
            mpv_terminate_destroy(mpv);
            return nullptr;
        }
    }
    if (mpv_initialize(mpv) < 0) {
        mpv_terminate_destroy(mpv);
        return nullptr;
    }
    return mpv;
}

// Web addresses go to mpv as they are; everything else is a local file and goes as an absolute
// path, so that no name can pass for stdin ("-"), an option or another of mpv's protocols.
QString mpvTarget(const QString& address)
{
    const QString scheme = QUrl(address).scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return address;
    return QFileInfo(address).absoluteFilePath();
}

int64_t entryIdOf(const mpv_node& result)
{
    if (result.format != MPV_FORMAT_NODE_MAP) return 0;
    const mpv_node_list* map = result.u.list;
    for (int i = 0; i < map->num; ++i) {
        if (std::strcmp(map->keys[i], "playlist_entry_id") == 0
            && map->values[i].format == MPV_FORMAT_INT64)
            return map->values[i].u.int64;
    }
    return 0;
}

// Longer than any audio output's delay: a pass reported over with more than this still to
// play is taken as over now.
constexpr double kLongestTail = 0.3;
// A sound position reported longer ago than this no longer tells where the sound is.
constexpr double kHeardLately = 1.0;

double wallSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::optional<double> doubleOf(const mpv_event_property& property)
{
    if (property.format != MPV_FORMAT_DOUBLE) return std::nullopt;
    const double value = *static_cast<const double*>(property.data);
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

bool flagOf(const mpv_event_property& property)
{
    return property.format == MPV_FORMAT_FLAG && *static_cast<const int*>(property.data) != 0;
}

void setDoubleOn(mpv_handle* mpv, const char* name, double value)
{
    if (mpv) mpv_set_property_async(mpv, 0, name, MPV_FORMAT_DOUBLE, &value);
}

void setStringOn(mpv_handle* mpv, const char* name, const char* value)
{
    if (mpv) mpv_set_property_async(mpv, 0, name, MPV_FORMAT_STRING, &value);
}

}  // namespace

// The same ids on both handles of a seamless repeat: whichever plays, its reports read alike.
void MpvPlayer::observeProperties(mpv_handle* mpv)
{
    const struct {
        Observed id;
        const char* name;
        mpv_format format;
    } observed[] = {
        {EofReached, "eof-reached", MPV_FORMAT_FLAG}, {TimePos, "time-pos", MPV_FORMAT_DOUBLE},
        {Duration, "duration", MPV_FORMAT_DOUBLE},    {Pause, "pause", MPV_FORMAT_FLAG},
        {Speed, "speed", MPV_FORMAT_DOUBLE},          {Volume, "volume", MPV_FORMAT_DOUBLE},
        {Fps, "container-fps", MPV_FORMAT_DOUBLE},    {AudioPts, "audio-pts", MPV_FORMAT_DOUBLE},
    };
    for (const auto& [id, name, format] : observed) mpv_observe_property(mpv, id, name, format);
}

MpvPlayer::MpvPlayer(bool headless, QObject* parent) : MediaPlayer(parent), headless_(headless)
{
    handOverTimer_.setSingleShot(true);
    handOverTimer_.setTimerType(Qt::PreciseTimer);
    connect(&handOverTimer_, &QTimer::timeout, this, &MpvPlayer::completeHandOver);
    // libmpv refuses to start under a locale whose decimal point is not ".".
    std::setlocale(LC_NUMERIC, "C");
    mpv_ = createMpv(headless, &refusedOption_);
    if (!mpv_) return;
    observeProperties(mpv_);
    // Asked once here, before anything plays: the core is idle and answers at once.
    // mpv 0.35 counts the loops down in ab-loop-count itself; later versions leave that alone
    // and count in remaining-ab-loops.
    int64_t unused = 0;
    if (mpv_get_property(mpv_, "remaining-ab-loops", MPV_FORMAT_INT64, &unused)
        != MPV_ERROR_PROPERTY_NOT_FOUND)
        loopCounter_ = "remaining-ab-loops";
    char* version = mpv_get_property_string(mpv_, "mpv-version");
    version_ = QString::fromUtf8(version);
    mpv_free(version);
    mpv_set_wakeup_callback(mpv_, &MpvPlayer::onWakeup, this);
    // Long enough for a count-in, which pauses before every pass.
    retireTimer_.setSingleShot(true);
    retireTimer_.setInterval(6000);
    connect(&retireTimer_, &QTimer::timeout, this, &MpvPlayer::retireStandby);
}

MpvPlayer::~MpvPlayer()
{
    if (standbyMaker_.joinable()) standbyMaker_.join();
    if (standbyReaper_.joinable()) standbyReaper_.join();
    mpv_handle* standby = standby_.release();
    if (!standby) standby = madeStandby_.exchange(nullptr);
    for (mpv_handle* mpv : {mpv_, standby})
        if (mpv) mpv_set_wakeup_callback(mpv, nullptr, nullptr);
    if (widget_) {
        widget_->detachPlayer();
        if (!widget_->parent()) delete widget_.data();
    }
    for (mpv_handle* mpv : {mpv_, standby})
        if (mpv) mpv_terminate_destroy(mpv);
}

// Called on one of mpv's threads: only post one drain to the GUI thread.
void MpvPlayer::onWakeup(void* player)
{
    auto* self = static_cast<MpvPlayer*>(player);
    if (!self->drainQueued_.exchange(true))
        QMetaObject::invokeMethod(
            self, [self] { self->drainEvents(); }, Qt::QueuedConnection);
}

// Each event goes to the role its handle has when it is read: a hand-over in the middle of a
// drain makes the rest of the finished handle's events the standby's.
void MpvPlayer::drainEvents()
{
    drainQueued_ = false;
    for (mpv_handle* mpv : {mpv_, standby_.handle()}) {
        while (mpv) {
            const mpv_event* event = mpv_wait_event(mpv, 0);
            if (event->event_id == MPV_EVENT_NONE) break;
            if (mpv == mpv_) {
                handleEvent(*event);
            } else if (mpv == standby_.handle()) {
                if (standbyRetires(*event)) {
                    destroyStandby();
                    break;
                }
                standby_.handleEvent(*event);
            }
        }
    }
}

void MpvPlayer::handleEvent(const mpv_event& event)
{
    switch (event.event_id) {
    case MPV_EVENT_START_FILE:
        startedId_ = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
        break;
    case MPV_EVENT_FILE_LOADED:
        if (load_ == Load::Loading && startedId_ == entryId_) {
            load_ = Load::Loaded;
            if (widget_) widget_->setShowingVideo(true);
            if (pendingSeek_) seekTo(*std::exchange(pendingSeek_, std::nullopt));
            prepareStandby();
        }
        break;
    case MPV_EVENT_END_FILE: {
        // Unloaded, or it never opened: a load error is not the end of the media.
        const auto* ended = static_cast<const mpv_event_end_file*>(event.data);
        if (ended->playlist_entry_id == entryId_) {
            const bool failed = ended->reason == MPV_END_FILE_REASON_ERROR;
            load_ = Load::None;
            if (widget_) widget_->setShowingVideo(false);
            pendingSeek_.reset();
            seekTarget_.reset();
            endTurn();
            if (failed) emit loadFailed(url());
        }
        break;
    }
    case MPV_EVENT_PLAYBACK_RESTART:
        // Waiting for the pass's last sound, the mpv that played it has already gone back by
        // itself and is about to show the loop's start: the standby takes over before that
        // start shows twice.
        if (handOverTimer_.isActive()) {
            handOverTimer_.stop();
            completeHandOver();
            break;
        }
        // Playback starts again exactly where the seek went.
        if (seekTarget_) position_ = {*std::exchange(seekTarget_, std::nullopt), wallSeconds()};
        // Every frame from here on comes turned as asked.
        endTurn();
        break;
    case MPV_EVENT_PROPERTY_CHANGE:
        onPropertyChange(event.reply_userdata, *static_cast<const mpv_event_property*>(event.data));
        break;
    case MPV_EVENT_COMMAND_REPLY:
        onCommandReply(event.reply_userdata, event.error,
                       static_cast<const mpv_event_command*>(event.data)->result);
        break;
    default: break;
    }
}

void MpvPlayer::onPropertyChange(uint64_t observation, const mpv_event_property& property)
{
    switch (observation) {
    case EofReached:
        eofReached_ = flagOf(property);
        onEofReached(eofReached_);
        break;
    case TimePos: onTimePos(doubleOf(property)); break;
    case Duration: duration_ = doubleOf(property).value_or(0); break;
    case Pause:
        paused_ = flagOf(property);
        position_.at = wallSeconds();  // a pause just ended runs on from now
        break;
    case Speed: speed_ = doubleOf(property).value_or(speed_); break;
    case Volume: volume_ = doubleOf(property).value_or(volume_); break;
    case Fps: fps_ = doubleOf(property).value_or(0); break;
    case AudioPts:
        if (const std::optional<double> pts = doubleOf(property))
            heard_ = PositionReport{*pts, wallSeconds()};
        break;
    default:
        if (loop_ && observation == loop_->observation && property.format == MPV_FORMAT_INT64)
            onLoopCount(*static_cast<const int64_t*>(property.data));
        break;
    }
}

void MpvPlayer::onTimePos(std::optional<double> seconds)
{
    // The pass's last frames are still on their way: mpv may already report its own jump back.
    if (handOverTimer_.isActive()) return;
    positionKnown_ = seconds.has_value();
    if (!seconds) return;
    if (jumpedFrom_ && *seconds >= *jumpedFrom_) return;
    jumpedFrom_.reset();
    position_ = {*seconds, wallSeconds()};
    if (std::exchange(stepping_, false)) emit frameStepped();
}

void MpvPlayer::onCommandReply(uint64_t reply, int error, const mpv_node& result)
{
    if (reply == 0) return;
    if (reply == loadReply_) {
        loadReply_ = 0;
        if (error < 0)
            load_ = Load::None;
        else
            entryId_ = entryIdOf(result);
    } else if (reply == seekReply_) {
        seekReply_ = 0;
        if (error < 0) {
            seekTarget_.reset();
            endTurn();  // no frame comes again: the picture goes on as it is
        }
    }
}

void MpvPlayer::onEofReached(bool reached)
{
    if (!reached) {
        endReported_ = false;
        return;
    }
    // Only a file that really opened can play to its end; a stale flag of a replaced one cannot.
    if (load_ == Load::Loaded && !endReported_) {
        endReported_ = true;
        emit playStateChange(MediaEnded);
    }
}

// Every drop of the count is a jump back mpv has made.
void MpvPlayer::onLoopCount(int64_t jumpsLeft)
{
    if (!loop_->countSeen) {
        loop_->countSeen = jumpsLeft == loop_->jumpsLeft;
        return;
    }
    const int64_t jumps = loop_->jumpsLeft - jumpsLeft;
    loop_->jumpsLeft = jumpsLeft;
    if (jumps <= 0) return;
    if (handOverTimer_.isActive()) {
        jumpsDue_ += jumps;
        return;
    }
    const double left = stillToPlay();
    if (standbyCanTakeOver() && left > 0.001 && left < kLongestTail) {
        jumpsDue_ = jumps;
        handOverTimer_.start(int(std::ceil(left * 1000)));
        return;
    }
    if (!handOverToStandby()) followOwnJump();
    for (int64_t i = 0; i < jumps; ++i) emit segmentLooped();
}

void MpvPlayer::completeHandOver()
{
    const int64_t jumps = std::exchange(jumpsDue_, 0);
    if (loop_ && !handOverToStandby()) followOwnJump();
    for (int64_t i = 0; i < jumps; ++i) emit segmentLooped();
}

// What is still to play of the pass: its sound runs a little behind what mpv has written, from
// where it was last heard (mpv reports no sound position while the last of it drains), or, with
// no sound, from where its frames were last seen.
double MpvPlayer::stillToPlay() const
{
    const double now = wallSeconds();
    if (heard_ && now - heard_->at < kHeardLately)
        return (loop_->end - heard_->position) / speed_ - (now - heard_->at);
    return (loop_->end - reportedPosition()) / speed_;
}

// mpv has gone back to the start; its reports of the new pass may come a little later.
void MpvPlayer::followOwnJump()
{
    if (position_.position > loop_->start) jumpedFrom_ = position_.position;
    position_ = {loop_->start, wallSeconds()};
}

void MpvPlayer::setLoopSegment(double start, double end, int jumps)
{
    if (!mpv_ || !std::isfinite(start) || !std::isfinite(end) || !(start < end) || jumps < 1) {
        clearLoopSegment();
        return;
    }
    if (loop_ && loop_->start == start && loop_->end == end && loop_->jumpsLeft == jumps) return;
    if (loop_) mpv_unobserve_property(mpv_, loop_->observation);
    loop_ = Loop{start, end, jumps, 0};
    armLoop();
    prepareStandby();
}

// Hands mpv the loop with its jumps left.
void MpvPlayer::armLoop()
{
    // The count goes first: mpv decides whether the position is inside the loop when a point
    // changes, and a count of 0 at that moment would leave the loop off until the next seek.
    // mpv carries out one client's requests in the order they were made.
    int64_t count = loop_->jumpsLeft;
    mpv_set_property_async(mpv_, 0, "ab-loop-count", MPV_FORMAT_INT64, &count);
    setDouble("ab-loop-a", loop_->start);
    setDouble("ab-loop-b", loop_->end);
    // A fresh observation, counted from the count just written, so no value reported for an
    // earlier loop can pass for a jump of this one.
    loop_->observation = ++lastObservation_;
    loop_->countSeen = false;
    mpv_observe_property(mpv_, loop_->observation, loopCounter_, MPV_FORMAT_INT64);
}

void MpvPlayer::setSeamlessLoop(bool on)
{
    seamless_ = on;
    if (on)
        prepareStandby();
    else
        putStandbyAway();
}

// The standby waits on the first frame of the loop while one plays.
void MpvPlayer::prepareStandby()
{
    if (!standbyWanted() || !loop_ || loop_->jumpsLeft < 1 || load_ != Load::Loaded) return;
    if (!standby_.handle()) {
        makeStandby();
        return;
    }
    retireTimer_.stop();
    if (const uint64_t watched = std::exchange(retireObservation_, 0))
        mpv_unobserve_property(standby_.handle(), watched);
    if (!headless_ && !(widget_ && widget_->hasStandbyRenderContext())) return;
    standby_.goTo(mpvTarget(url()), loop_->start, nextReply_);
}

// Made off the GUI thread: setting mpv's options up waits for its core.
void MpvPlayer::makeStandby()
{
    if (makingStandby_) return;
    makingStandby_ = true;
    standbyMaker_ = std::thread([this] {
        QString refused;
        madeStandby_ = createMpv(headless_, &refused);
        QMetaObject::invokeMethod(
            this, [this] { adoptStandby(); }, Qt::QueuedConnection);
    });
}

void MpvPlayer::adoptStandby()
{
    makingStandby_ = false;
    standbyMaker_.join();
    mpv_handle* made = madeStandby_.exchange(nullptr);
    if (!made) return;
    observeProperties(made);
    standby_.adopt(made);
    // It plays as the other one does, whichever of them plays.
    setDoubleOn(made, "speed", speed_);
    setDoubleOn(made, "volume", volume_);
    setStringOn(made, "video-rotate", mirrored_ ? "180" : "0");
    mpv_set_wakeup_callback(made, &MpvPlayer::onWakeup, this);
    if (widget_ && !headless_) widget_->setStandby(made);
    prepareStandby();
    // Paused or switched off while it was being made.
    if (!standbyWanted()) retireTimer_.start();
}

bool MpvPlayer::standbyWanted() const
{
    return seamless_ && !paused_ && load_ != Load::None;
}

void MpvPlayer::putStandbyAway()
{
    standby_.closeItem(nextReply_);
    if (standby_.handle() || makingStandby_) retireTimer_.start();
}

// Its render context is freed once mpv's core is idle, with no video output that freeing would
// have to wait for.
void MpvPlayer::retireStandby()
{
    if (standbyWanted() || !standby_.handle() || retireObservation_) return;
    standby_.closeItem(nextReply_);
    retireObservation_ = ++lastObservation_;
    mpv_observe_property(standby_.handle(), retireObservation_, "idle-active", MPV_FORMAT_FLAG);
}

bool MpvPlayer::standbyRetires(const mpv_event& event) const
{
    if (event.event_id != MPV_EVENT_PROPERTY_CHANGE || retireObservation_ == 0
        || event.reply_userdata != retireObservation_ || standbyWanted())
        return false;
    return flagOf(*static_cast<const mpv_event_property*>(event.data));
}

void MpvPlayer::destroyStandby()
{
    retireObservation_ = 0;
    mpv_handle* standby = standby_.release();
    mpv_set_wakeup_callback(standby, nullptr, nullptr);
    if (widget_) widget_->setStandby(nullptr);
    if (standbyReaper_.joinable()) standbyReaper_.join();
    standbyReaper_ = std::thread([standby] {
        mpv_terminate_destroy(standby);
        // Its frames went back to the C heap, which keeps the pages unless told.
        malloc_trim(0);
    });
}

bool MpvPlayer::standbyCanTakeOver() const
{
    return seamless_ && !paused_ && !isSeeking() && !stepping_ && !turning_ && load_ == Load::Loaded
        && standby_.readyAt(mpvTarget(url()), loop_->start);
}

// At the end of a pass, the standby runs on from the loop's first frame, which it holds
// decoded, and its sound with it; the handle that played the pass becomes the standby.
bool MpvPlayer::handOverToStandby()
{
    if (!standbyCanTakeOver()) return false;
    const QString file = mpvTarget(url());
    mpv_handle* finished = mpv_;
    mpv_unobserve_property(finished, loop_->observation);
    setStringOn(finished, "ab-loop-a", "no");
    setStringOn(finished, "ab-loop-b", "no");
    // Its first frame is on the screen before it runs on from it.
    if (widget_) widget_->swapStandby();
    const SeamlessStandby::Taken taken =
        standby_.takeOver(finished, entryId_, file, loop_->start, nextReply_);
    mpv_ = taken.mpv;
    entryId_ = startedId_ = taken.entryId;
    position_ = {loop_->start, wallSeconds()};
    positionKnown_ = true;
    heard_.reset();
    jumpedFrom_.reset();
    eofReached_ = endReported_ = false;
    if (loop_->jumpsLeft > 0) armLoop();
    return true;
}

void MpvPlayer::clearLoopSegment()
{
    if (!loop_) return;
    mpv_unobserve_property(mpv_, loop_->observation);
    loop_.reset();
    setString("ab-loop-a", "no");
    setString("ab-loop-b", "no");
}

void MpvPlayer::setUrl(const QString& address)
{
    if (address.isEmpty()) {
        clearPlaylist();
        return;
    }
    playlist_ = QStringList{address};
    loadItem(0, autoStart_);
}

QString MpvPlayer::url() const
{
    return current_ >= 0 ? playlist_.at(current_) : QString();
}

void MpvPlayer::appendItem(const QString& path)
{
    if (!path.isEmpty()) playlist_.append(path);
}

void MpvPlayer::clearPlaylist()
{
    playlist_.clear();
    current_ = -1;
    unload();
}

void MpvPlayer::play()
{
    if (load_ == Load::None) {
        if (!playlist_.isEmpty()) loadItem(std::max(current_, 0), true);
        return;
    }
    // At the end it starts again, unless a seek asked for just now is still on its way.
    if (load_ == Load::Loaded && !seekTarget_ && eofReached_) seekTo(0);
    setPaused(false);
    prepareStandby();
}

void MpvPlayer::pause()
{
    setPaused(true);
    putStandbyAway();
}

void MpvPlayer::stop()
{
    setPaused(true);
    putStandbyAway();
    if (load_ == Load::Loaded) seekTo(0);
    pendingSeek_.reset();
}

double MpvPlayer::currentPosition() const
{
    switch (load_) {
    case Load::None: return 0;
    case Load::Loading: return pendingSeek_.value_or(0);
    case Load::Loaded: break;
    }
    return seekTarget_ ? *seekTarget_ : reportedPosition();
}

double MpvPlayer::reportedPosition() const
{
    const bool running = positionKnown_ && !paused_ && !eofReached_;
    return estimatedPosition(position_, wallSeconds(), running, speed_, positionLimit());
}

// A guess never passes the end, nor the end of a loop that will still jump back.
double MpvPlayer::positionLimit() const
{
    double limit = duration_ > 0 ? duration_ : position_.position;
    if (loop_ && (loop_->jumpsLeft > 0 || handOverTimer_.isActive())
        && position_.position < loop_->end)
        limit = std::min(limit, std::nextafter(loop_->end, 0.0));
    return limit;
}

void MpvPlayer::setCurrentPosition(double seconds)
{
    if (!std::isfinite(seconds)) return;
    seconds = std::max(seconds, 0.0);
    if (load_ == Load::Loading)
        pendingSeek_ = seconds;
    else if (load_ == Load::Loaded)
        seekTo(seconds);
}

void MpvPlayer::previewPosition(double seconds)
{
    if (!std::isfinite(seconds)) return;
    seconds = std::max(seconds, 0.0);
    if (load_ == Load::Loading) {
        pendingSeek_ = seconds;
        return;
    }
    if (load_ != Load::Loaded) return;
    // Where a keyframe seek lands is known only from the position mpv reports next.
    seekTarget_.reset();
    jumpedFrom_.reset();
    stepping_ = false;
    command({QStringLiteral("seek"), QString::number(seconds, 'f', 6),
             QStringLiteral("absolute+keyframes")});
}

void MpvPlayer::stepFrame(bool forward)
{
    if (load_ != Load::Loaded) return;
    // The position is whatever frame mpv reaches; the step itself leaves the video paused.
    position_ = {reportedPosition(), wallSeconds()};
    seekTarget_.reset();
    jumpedFrom_.reset();
    const QString step = forward ? QStringLiteral("frame-step") : QStringLiteral("frame-back-step");
    stepping_ = command({step}) != 0;
    paused_ = true;
}

double MpvPlayer::duration() const
{
    return load_ == Load::Loaded ? duration_ : 0;
}

// mpv's own limits for its speed factor.
bool MpvPlayer::canPlayAtRate(double rate) const
{
    return std::isfinite(rate) && rate >= 0.01 && rate <= 100.0;
}

double MpvPlayer::frameDuration() const
{
    return load_ == Load::Loaded && fps_ > 0 ? 1 / fps_ : 0;
}

void MpvPlayer::setRate(double rate)
{
    if (!std::isfinite(rate)) return;
    // Running on at the old speed until now, at the new one from here.
    position_ = {reportedPosition(), wallSeconds()};
    speed_ = std::clamp(rate, 0.01, 100.0);
    setDouble("speed", speed_);
    setDoubleOn(standby_.handle(), "speed", speed_);
}

double MpvPlayer::rate() const
{
    return speed_;
}

int MpvPlayer::volume() const
{
    return qRound(volume_);
}

void MpvPlayer::setVolume(int volume)
{
    volume_ = std::clamp(volume, 0, 100);
    setDouble("volume", volume_);
    setDoubleOn(standby_.handle(), "volume", volume_);
}

void MpvPlayer::setAutoStart(bool on)
{
    autoStart_ = on;
}

void MpvPlayer::setFullScreen(bool on)
{
    if (on == fullScreen_) return;
    fullScreen_ = on;
    emit fullScreenChanged(on);
}

void MpvPlayer::setMirrored(bool on)
{
    if (on == mirrored_) return;
    mirrored_ = on;
    setString("video-rotate", on ? "180" : "0");
    // The standby's frame is decoded again, turned, before it can take over.
    setStringOn(standby_.handle(), "video-rotate", on ? "180" : "0");
    standby_.refresh(nextReply_);
    if (load_ != Load::Loaded) {
        showTurn();  // the item's first frame comes turned
        return;
    }
    // The frames on their way to the renderer still come as they were: the picture on the screen
    // holds while mpv decodes this one again, turned, and goes on with it.
    seekTo(reportedPosition());
    turning_ = seekReply_ != 0;
    if (turning_ && widget_)
        widget_->holdPicture(true);
    else
        showTurn();
}

void MpvPlayer::endTurn()
{
    if (std::exchange(turning_, false)) showTurn();
}

void MpvPlayer::showTurn()
{
    if (!widget_) return;
    widget_->setUpsideDown(mirrored_);
    widget_->holdPicture(false);
}

QString MpvPlayer::versionInfo() const
{
    return version_;
}

QWidget* MpvPlayer::videoWidget()
{
    if (!widget_) {
        widget_ = new MpvVideoWidget(headless_ ? nullptr : mpv_);
        connect(widget_, &MpvVideoWidget::clicked, this, &MediaPlayer::clicked);
        connect(widget_, &MpvVideoWidget::doubleClicked, this, &MediaPlayer::doubleClicked);
        connect(widget_, &MpvVideoWidget::renderContextReady, this, [this] {
            if (std::exchange(waitingForRenderer_, false)) openCurrentItem();
        });
        connect(widget_, &MpvVideoWidget::standbyRenderContextReady, this,
                &MpvPlayer::prepareStandby);
        if (!headless_) widget_->setStandby(standby_.handle());
    }
    return widget_;
}

void MpvPlayer::setOverlay(const VideoOverlay& overlay)
{
    static_cast<MpvVideoWidget*>(videoWidget())->setOverlay(overlay);
}

void MpvPlayer::loadItem(int index, bool start)
{
    handOverTimer_.stop();
    jumpsDue_ = 0;
    heard_.reset();
    clearLoopSegment();
    putStandbyAway();
    current_ = index;
    pendingSeek_.reset();
    seekTarget_.reset();
    endReported_ = false;
    jumpedFrom_.reset();
    position_ = {0, wallSeconds()};
    positionKnown_ = false;
    eofReached_ = false;
    duration_ = 0;
    // Every frame of the item comes with the turn asked for before it was opened.
    turning_ = false;
    showTurn();
    fps_ = 0;
    stepping_ = false;
    setPaused(!start);
    load_ = Load::Loading;
    waitingForRenderer_ = rendererMissing();
    if (!waitingForRenderer_) {
        openCurrentItem();
        return;
    }
    command({QStringLiteral("stop")});
    entryId_ = 0;  // no event of the item stopped here may count for the one waiting
}

void MpvPlayer::openCurrentItem()
{
    // No event counts for this item until the reply names its id.
    entryId_ = -1;
    loadReply_ = command({QStringLiteral("loadfile"), mpvTarget(playlist_.at(current_))});
    if (loadReply_ == 0) load_ = Load::None;
}

bool MpvPlayer::rendererMissing() const
{
    return !headless_ && !(widget_ && widget_->hasRenderContext());
}

void MpvPlayer::unload()
{
    handOverTimer_.stop();
    jumpsDue_ = 0;
    clearLoopSegment();
    putStandbyAway();
    command({QStringLiteral("stop")});
    load_ = Load::None;
    if (widget_) widget_->setShowingVideo(false);
    waitingForRenderer_ = false;
    pendingSeek_.reset();
    seekTarget_.reset();
    endTurn();
}

void MpvPlayer::seekTo(double seconds)
{
    stepping_ = false;
    seekReply_ = command({QStringLiteral("seek"), QString::number(seconds, 'f', 6),
                          QStringLiteral("absolute+exact")});
    if (seekReply_ != 0) {
        seekTarget_ = seconds;
        jumpedFrom_.reset();
    }
}

// Sent without waiting; the reply arrives as an event with the id returned here (0: not sent).
uint64_t MpvPlayer::command(const QStringList& args)
{
    const uint64_t reply = ++nextReply_;
    return sendMpvCommand(mpv_, reply, args) ? reply : 0;
}

// Taken as done at once: the position stops (or runs on) from here, as mpv will.
void MpvPlayer::setPaused(bool paused)
{
    position_ = {reportedPosition(), wallSeconds()};
    paused_ = paused;
    int flag = paused ? 1 : 0;
    if (mpv_) mpv_set_property_async(mpv_, 0, "pause", MPV_FORMAT_FLAG, &flag);
}

void MpvPlayer::setDouble(const char* name, double value)
{
    setDoubleOn(mpv_, name, value);
}

void MpvPlayer::setString(const char* name, const char* value)
{
    setStringOn(mpv_, name, value);
}
