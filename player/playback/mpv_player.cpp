#include "playback/mpv_player.h"

#include "playback/mpv_commands.h"
#include "playback/mpv_video_widget.h"
#include "playback/player_version.h"

#include <QFileInfo>
#include <QThreadPool>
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
bool isWebAddress(const QString& address)
{
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString mpvTarget(const QString& address)
{
    return isWebAddress(address) ? address : QFileInfo(address).absoluteFilePath();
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

}  // namespace

MpvPlayer::MpvPlayer(bool headless, QObject* parent) : MediaPlayer(parent), headless_(headless)
{
    // libmpv refuses to start under a locale whose decimal point is not ".".
    std::setlocale(LC_NUMERIC, "C");
    mpv_ = createMpv(headless, &refusedOption_);
    if (!mpv_) return;
    const struct {
        Observed id;
        const char* name;
        mpv_format format;
    } observed[] = {
        {EofReached, "eof-reached", MPV_FORMAT_FLAG}, {TimePos, "time-pos", MPV_FORMAT_DOUBLE},
        {Duration, "duration", MPV_FORMAT_DOUBLE},    {Pause, "pause", MPV_FORMAT_FLAG},
        {Speed, "speed", MPV_FORMAT_DOUBLE},          {Volume, "volume", MPV_FORMAT_DOUBLE},
        {Fps, "container-fps", MPV_FORMAT_DOUBLE},
    };
    for (const auto& [id, name, format] : observed) mpv_observe_property(mpv_, id, name, format);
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
}

MpvPlayer::~MpvPlayer()
{
    if (mpv_) mpv_set_wakeup_callback(mpv_, nullptr, nullptr);
    if (widget_) {
        widget_->detachPlayer();
        if (!widget_->parent()) delete widget_.data();
    }
    if (mpv_) mpv_terminate_destroy(mpv_);
}

// Called on one of mpv's threads: only post one drain to the GUI thread.
void MpvPlayer::onWakeup(void* player)
{
    auto* self = static_cast<MpvPlayer*>(player);
    if (!self->drainQueued_.exchange(true))
        QMetaObject::invokeMethod(
            self, [self] { self->drainEvents(); }, Qt::QueuedConnection);
}

void MpvPlayer::drainEvents()
{
    drainQueued_ = false;
    while (mpv_) {
        const mpv_event* event = mpv_wait_event(mpv_, 0);
        if (event->event_id == MPV_EVENT_NONE) break;
        handleEvent(*event);
    }
}

void MpvPlayer::handleEvent(const mpv_event& event)
{
    switch (event.event_id) {
    case MPV_EVENT_START_FILE:
        startedId_ = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
        break;
    case MPV_EVENT_FILE_LOADED: onFileLoaded(); break;
    case MPV_EVENT_END_FILE: onEndFile(*static_cast<const mpv_event_end_file*>(event.data)); break;
    case MPV_EVENT_PLAYBACK_RESTART: onPlaybackRestart(); break;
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

void MpvPlayer::onFileLoaded()
{
    if (startedId_ != entryId_) return;
    if (switch_ == Switch::Opening) {
        switch_ = Switch::Opened;
        return;
    }
    if (load_ != Load::Loading) return;
    load_ = Load::Loaded;
    if (widget_) widget_->setShowingVideo(true);
    if (pendingSeek_) seekTo(*std::exchange(pendingSeek_, std::nullopt));
    replan();
}

// Unloaded, or it never opened: a load error is not the end of the media.
void MpvPlayer::onEndFile(const mpv_event_end_file& ended)
{
    if (ended.playlist_entry_id != entryId_) return;
    const bool failed = ended.reason == MPV_END_FILE_REASON_ERROR;
    if (failed && switch_ != Switch::None && passes_.timeline) {
        // The item plays as itself from here, and its loops jump as a seek does.
        passes_.timelineFailed = true;
        switch_ = Switch::None;
        switchTo(std::nullopt, seekTarget_.value_or(position_.position), 0);
        return;
    }
    load_ = Load::None;
    switch_ = Switch::None;
    passes_.timeline.reset();
    seam_.reset();
    if (widget_) widget_->setShowingVideo(false);
    pendingSeek_.reset();
    seekTarget_.reset();
    endTurn();
    if (failed) emit loadFailed(url());
}

void MpvPlayer::onPlaybackRestart()
{
    // The item being replaced may still restart from a seek of its own.
    if (switch_ == Switch::Opening) return;
    seekInFlight_ = false;
    // Playback starts again exactly where the seek went.
    if (seekTarget_) position_ = {*std::exchange(seekTarget_, std::nullopt), wallSeconds()};
    // Every frame from here on comes turned as asked.
    endTurn();
    if (switch_ == Switch::Opened) {
        switch_ = Switch::None;
        positionKnown_ = true;
        // What the item opened before held went back to the C heap, which keeps the pages
        // unless told; telling it walks the heap, so not on this thread.
        QThreadPool::globalInstance()->start([] { malloc_trim(0); });
        if (pendingSeek_) seekTo(*std::exchange(pendingSeek_, std::nullopt));
        replan();
        if (const std::optional<bool> step = std::exchange(pendingStep_, std::nullopt))
            stepFrame(*step);
    }
}

void MpvPlayer::onPropertyChange(uint64_t observation, const mpv_event_property& property)
{
    switch (observation) {
    case EofReached: onEofReached(flagOf(property)); break;
    case TimePos: onTimePos(doubleOf(property)); break;
    case Duration:
        // A timeline's length is not the media's. Known, it lets a loop play as a timeline.
        if (!passes_.timeline && switch_ == Switch::None) {
            const bool known = passes_.mediaLength > 0;
            passes_.mediaLength = doubleOf(property).value_or(0);
            if (!known && passes_.mediaLength > 0) replan();
        }
        break;
    case Pause:
        paused_ = flagOf(property);
        position_.at = wallSeconds();  // a pause just ended runs on from now
        break;
    case Speed: speed_ = doubleOf(property).value_or(speed_); break;
    case Volume: volume_ = doubleOf(property).value_or(volume_); break;
    case Fps:
        // A timeline has no frame rate of its own; the item's holds.
        if (!passes_.timeline && switch_ == Switch::None) fps_ = doubleOf(property).value_or(0);
        break;
    default:
        if (abObservation_ && observation == abObservation_ && property.format == MPV_FORMAT_INT64)
            onLoopCount(*static_cast<const int64_t*>(property.data));
        break;
    }
}

void MpvPlayer::onTimePos(std::optional<double> seconds)
{
    if (switch_ != Switch::None) return;
    positionKnown_ = seconds.has_value();
    if (!seconds) return;
    // Stopped at a seam: the position stays on the pass's last frame until the seam is taken.
    if (seam_ && *seconds >= seam_->at - 1e-6) return;
    if (passes_.timeline) {
        followTimeline(*seconds);
        return;
    }
    if (jumpedFrom_ && *seconds >= *jumpedFrom_) return;
    jumpedFrom_.reset();
    position_ = {*seconds, wallSeconds()};
    reportStep();
}

// Crossing into the next pass is a jump back; the position reads the media's time throughout.
void MpvPlayer::followTimeline(double seconds)
{
    position_ = {passes_.timeline->mediaTime(seconds), wallSeconds()};
    reportStep();
    // Until a seek lands, a report may still come from before it.
    if (seekInFlight_) return;
    const int part = passes_.timeline->partAt(seconds);
    const int before = std::exchange(passes_.part, part);
    if (part == before) return;
    reportJumps(part - before);
    // The last pass of a long count's timeline needs the next one at its end; a step back into
    // the pass before leaves one more jump ahead than counted.
    replan(Replan::Playback);
}

// The first position reported away from where a step began is the frame it reached; the item
// opened again may first report once more the frame it opened on.
void MpvPlayer::reportStep()
{
    if (steppedFrom_ && std::abs(position_.position - *steppedFrom_) > 1e-6) {
        steppedFrom_.reset();
        emit frameStepped();
    }
}

void MpvPlayer::reportJumps(int jumps)
{
    if (jumps <= 0) return;
    if (passes_.loop) passes_.loop->jumps = std::max(passes_.loop->jumps - jumps, 0);
    for (int i = 0; i < jumps; ++i) emit segmentLooped();
}

void MpvPlayer::onCommandReply(uint64_t reply, int error, const mpv_node& result)
{
    if (reply == 0) return;
    if (reply == loadReply_) {
        loadReply_ = 0;
        if (error >= 0) {
            entryId_ = entryIdOf(result);
        } else {
            switch_ = Switch::None;
            load_ = Load::None;
        }
    } else if (reply == seekReply_) {
        seekReply_ = 0;
        if (error < 0) {
            seekInFlight_ = false;
            seekTarget_.reset();
            endTurn();  // no frame comes again: the picture goes on as it is
        }
    }
}

void MpvPlayer::onEofReached(bool reached)
{
    if (switch_ != Switch::None) return;
    if (seam_ && reached) {
        takeSeam();
        return;
    }
    eofReached_ = reached;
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
    if (!passes_.loop) return;  // of a loop gone
    const AbCountReading reading = readAbCount(*passes_.loop, abCountSeen_, jumpsLeft);
    abCountSeen_ = reading.seen;
    passes_.loop->jumps = reading.jumpsLeft;
    if (reading.jumps == 0) return;
    followOwnJump();
    for (int i = 0; i < reading.jumps; ++i) emit segmentLooped();
}

// mpv has gone back to the start; its reports of the new pass may come a little later.
void MpvPlayer::followOwnJump()
{
    if (position_.position > passes_.loop->start) jumpedFrom_ = position_.position;
    position_ = {passes_.loop->start, wallSeconds()};
}

void MpvPlayer::setLoopSegment(double start, double end, int jumps)
{
    if (!mpv_ || !std::isfinite(start) || !std::isfinite(end) || !(start < end) || jumps < 1) {
        clearLoopSegment();
        return;
    }
    const PlayLoop loop{start, end, jumps};
    if (passes_.loop == loop) return;
    clearAbLoop();
    passes_.loop = loop;
    replanSoon();
}

void MpvPlayer::clearLoopSegment()
{
    if (!passes_.loop) return;
    // mpv's own loop goes with it at once, as when a loop is replaced: left armed until the
    // re-plan, mpv could still jump back, and its count would be read against no loop.
    clearAbLoop();
    passes_.loop.reset();
    replanSoon();
}

void MpvPlayer::setLoopsAhead(const std::vector<PlayLoop>& loops)
{
    if (loops == passes_.ahead) return;
    passes_.ahead = loops;
    replanSoon();
}

void MpvPlayer::setSeamlessLoop(bool on)
{
    if (on == passes_.seamless) return;
    passes_.seamless = on;
    replanSoon();
}

// Hands mpv the loop with its jumps left.
void MpvPlayer::armAbLoop()
{
    // The count goes first: mpv decides whether the position is inside the loop when a point
    // changes, and a count of 0 at that moment would leave the loop off until the next seek.
    // mpv carries out one client's requests in the order they were made.
    int64_t count = passes_.loop->jumps;
    mpv_set_property_async(mpv_, 0, "ab-loop-count", MPV_FORMAT_INT64, &count);
    setDouble("ab-loop-a", passes_.loop->start);
    setDouble("ab-loop-b", abLoopEnd(passes_.loop->end));
    // A fresh observation, counted from the count just written, so no value reported for an
    // earlier loop can pass for a jump of this one.
    abObservation_ = ++lastObservation_;
    abCountSeen_ = false;
    mpv_observe_property(mpv_, abObservation_, loopCounter_, MPV_FORMAT_INT64);
}

void MpvPlayer::clearAbLoop()
{
    if (!abObservation_) return;
    mpv_unobserve_property(mpv_, std::exchange(abObservation_, 0));
    setString("ab-loop-a", "no");
    setString("ab-loop-b", "no");
}

// The window sets a loop and the loops ahead of it, and seeks, one after the other: what mpv
// plays follows all of them at once.
void MpvPlayer::replanSoon()
{
    if (std::exchange(replanQueued_, true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            replanQueued_ = false;
            replan();
        },
        Qt::QueuedConnection);
}

// Brings what mpv plays in line with the passes planned.
void MpvPlayer::replan(Replan cause)
{
    if (load_ != Load::Loaded || switch_ != Switch::None) return;
    const double media = currentPosition();
    PassPlan plan = planPasses(passes_, media, cause);
    if (plan.step != PassPlan::Step::AbLoop) clearAbLoop();
    switch (plan.step) {
    case PassPlan::Step::AbLoop:
        setSeam(std::nullopt);
        if (passes_.loop && !abObservation_)
            armAbLoop();
        else if (!passes_.loop)
            clearAbLoop();
        break;
    case PassPlan::Step::PlayOn: setSeam(std::nullopt); break;
    case PassPlan::Step::OpenNow: switchTo(plan.next, media, 0); break;
    case PassPlan::Step::OpenAtSeam: setSeam(std::move(plan.seam)); break;
    }
}

// mpv stops at the seam, its end time for this item only.
void MpvPlayer::setSeam(std::optional<Seam> seam)
{
    const bool moved = seam.has_value() != seam_.has_value() || (seam && seam->at != seam_->at);
    seam_ = std::move(seam);
    if (!moved) return;
    const QByteArray end = seam_ ? secondsText(seam_->at).toUtf8() : QByteArray("none");
    setString("file-local-options/end", end.constData());
}

void MpvPlayer::takeSeam()
{
    const Seam seam = *std::exchange(seam_, std::nullopt);
    switchTo(seam.next, seam.resume, seam.next ? seam.part : 0);
    if (seam.jump) reportJumps(1);
    if (!seam.next && passes_.loop) armAbLoop();
}

// Opens the item again, as `next` or as itself, at media time `media` in `part` of `next`;
// what was seen last stays on the screen until the first frame there.
void MpvPlayer::switchTo(const std::optional<LoopTimeline>& next, double media, int part,
                         bool exact)
{
    seam_.reset();
    clearAbLoop();
    passes_.timeline = next;
    passes_.part = next ? part : 0;
    const double at = next ? next->timelineTime(part, media) : media;
    ItemOptions options{{"start", secondsText(at).toUtf8()}};
    if (!exact) options += ItemOptions{{"hr-seek", "no"}};
    // mpv opens the timeline's source as a reference, which the program otherwise never lets a
    // file make; the timeline's only source is this item, and it links to no other file.
    if (next) options += ItemOptions{{"access-references", "yes"}, {"ordered-chapters", "no"}};
    const QString file = mpvTarget(url());
    entryId_ = -1;
    loadReply_ = ++nextReply_;
    if (!sendMpvLoad(mpv_, loadReply_, next ? edlAddress(file, *next) : file, options)) {
        loadReply_ = 0;
        load_ = Load::None;
        return;
    }
    switch_ = Switch::Opening;
    seekTarget_ = media;
    seekReply_ = 0;
    jumpedFrom_.reset();
    steppedFrom_.reset();
    eofReached_ = endReported_ = false;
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
}

void MpvPlayer::pause()
{
    setPaused(true);
}

void MpvPlayer::stop()
{
    setPaused(true);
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
    if (pendingSeek_) return *pendingSeek_;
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
    const std::optional<PlayLoop>& loop = passes_.loop;
    double limit = passes_.mediaLength > 0 ? passes_.mediaLength : position_.position;
    if (loop && loop->jumps > 0 && position_.position < loop->end)
        limit = std::min(limit, std::nextafter(loop->end, 0.0));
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
    if (load_ == Load::Loaded) seekTo(seconds, false);
}

void MpvPlayer::stepFrame(bool forward)
{
    if (load_ != Load::Loaded) return;
    // The item being opened again steps once it is there.
    if (switch_ != Switch::None) {
        pendingStep_ = forward;
        return;
    }
    // The position is whatever frame mpv reaches; the step itself leaves the video paused.
    position_ = {reportedPosition(), wallSeconds()};
    seekTarget_.reset();
    jumpedFrom_.reset();
    const QString step = forward ? QStringLiteral("frame-step") : QStringLiteral("frame-back-step");
    if (command({step}) != 0) steppedFrom_ = position_.position;
    paused_ = true;
}

double MpvPlayer::duration() const
{
    return load_ == Load::Loaded ? passes_.mediaLength : 0;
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
    if (load_ != Load::Loaded) {
        showTurn();  // the item's first frame comes turned
        return;
    }
    // The frames on their way to the renderer still come as they were: the picture on the screen
    // holds while mpv decodes this one again, turned, and goes on with it, or, while the item is
    // being opened again, until that has shown its first frame.
    seekTo(reportedPosition());
    turning_ = seekReply_ != 0 || switch_ != Switch::None;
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
    }
    return widget_;
}

void MpvPlayer::setOverlay(const VideoOverlay& overlay)
{
    static_cast<MpvVideoWidget*>(videoWidget())->setOverlay(overlay);
}

void MpvPlayer::loadItem(int index, bool start)
{
    forgetItem();
    current_ = index;
    passes_.webAddress = isWebAddress(url());
    endReported_ = false;
    jumpedFrom_.reset();
    position_ = {0, wallSeconds()};
    positionKnown_ = false;
    eofReached_ = false;
    passes_.mediaLength = 0;
    // Every frame of the item comes with the turn asked for before it was opened.
    turning_ = false;
    showTurn();
    fps_ = 0;
    steppedFrom_.reset();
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

// Nothing of the item played before carries over: its loop, its timeline, its seeks.
void MpvPlayer::forgetItem()
{
    clearAbLoop();
    passes_.loop.reset();
    passes_.ahead.clear();
    passes_.timeline.reset();
    passes_.part = 0;
    passes_.timelineFailed = false;
    seam_.reset();
    switch_ = Switch::None;
    seekInFlight_ = false;
    pendingSeek_.reset();
    pendingStep_.reset();
    seekTarget_.reset();
}

void MpvPlayer::unload()
{
    forgetItem();
    command({QStringLiteral("stop")});
    load_ = Load::None;
    if (widget_) widget_->setShowingVideo(false);
    waitingForRenderer_ = false;
    endTurn();
}

// On a timeline, a seek stays on it where it keeps the jumps ahead; elsewhere the item opens
// again at `seconds`, as what is wanted now, which costs about what the seek would.
void MpvPlayer::seekTo(double seconds, bool exact)
{
    steppedFrom_.reset();
    jumpedFrom_.reset();
    if (switch_ != Switch::None) {
        pendingSeek_ = seconds;
        return;
    }
    const SeekPlan plan = planSeek(passes_, seconds);
    if (plan.opens) {
        switchTo(plan.next, seconds, 0, exact);
        return;
    }
    passes_.part = plan.part;
    const uint64_t reply =
        command({QStringLiteral("seek"), secondsText(plan.at),
                 exact ? QStringLiteral("absolute+exact") : QStringLiteral("absolute+keyframes")});
    seekInFlight_ = reply != 0;
    // Where a keyframe seek lands is known only from the position mpv reports next.
    seekReply_ = exact ? reply : 0;
    seekTarget_.reset();
    if (seekReply_ != 0) seekTarget_ = seconds;
    replan();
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
    if (mpv_) mpv_set_property_async(mpv_, 0, name, MPV_FORMAT_DOUBLE, &value);
}

void MpvPlayer::setString(const char* name, const char* value)
{
    if (mpv_) mpv_set_property_async(mpv_, 0, name, MPV_FORMAT_STRING, &value);
}
