#pragma once

#include "playback/media_player.h"
#include "playback/mpv_position.h"
#include "playback/pass_plan.h"

#include <QPointer>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

struct mpv_event;
struct mpv_handle;
class MpvVideoWidget;

// The media player on libmpv. It keeps the play list itself and hands mpv one item at a time;
// mpv keeps each item open at its end, so "ended" is seen as eof-reached, and a load error is
// never taken for an end. Everything runs on the GUI thread: mpv's callbacks only post to it.
// That thread may also render the video, so it never waits on mpv's core: commands and
// property writes go asynchronously, and every value it reads is one mpv reported through an
// observed property, kept here.
class MpvPlayer : public MediaPlayer {
    Q_OBJECT
public:
    // Headless: no video or audio output and no render context (tests, machines without a
    // display). Otherwise the video is drawn into videoWidget().
    explicit MpvPlayer(bool headless, QObject* parent = nullptr);
    ~MpvPlayer() override;

    // False when libmpv could not be created or initialised, or refused one of the options
    // the program needs; the player then does nothing.
    bool isValid() const { return mpv_ != nullptr; }
    // The option mpv refused ("ytdl=no"), or "" when none was.
    const QString& refusedOption() const { return refusedOption_; }

    void setUrl(const QString& address) override;
    QString url() const override;
    void appendItem(const QString& path) override;
    void clearPlaylist() override;

    void play() override;
    void pause() override;
    void stop() override;

    // The last reported position moved on by the wall time since, times the speed.
    double currentPosition() const override;
    void setCurrentPosition(double seconds) override;
    // Until mpv restarts playback at the target; an item still opening seeks once it has opened.
    bool isSeeking() const override { return seekTarget_ || pendingSeek_; }
    void previewPosition(double seconds) override;
    // mpv's frame-step and frame-back-step; the first position reported away from where it
    // began is the frame it reached. Asked for while the item opens again, it is made there.
    void stepFrame(bool forward) override;
    double duration() const override;
    double frameDuration() const override;

    // The passes play as planPasses() says: seamless, the loop and those ahead on one timeline
    // of their passes, with mpv's positions mapped back to the media's own; a loop asked for
    // that the timeline does not hold opens the item again at once, where the learner asked,
    // and one that comes out of playback (a long count's next timeline) at the jump back that
    // ends a pass, where mpv stops and the timeline takes over. Otherwise, and for web
    // addresses, each jump is mpv's A-B loop, which ends each pass like an end time: frames at
    // or after end are never shown.
    void setLoopSegment(double start, double end, int jumps) override;
    void clearLoopSegment() override;
    void setLoopsAhead(const std::vector<PlayLoop>& loops) override;
    void setSeamlessLoop(bool on) override;

    bool canPlayAtRate(double rate) const override;
    void setRate(double rate) override;
    // mpv's speed factor now in effect.
    double rate() const;
    int volume() const override;
    void setVolume(int volume) override;
    void setAutoStart(bool on) override;

    bool isFullScreen() const override { return fullScreen_; }
    void setFullScreen(bool on) override;

    // mpv turns the picture half a turn in its renderer (video-rotate, no filter), and the video
    // surface draws it upside down: together, left and right swap. Changed while an item plays,
    // the picture holds until mpv shows the same frame again turned, so no frame shows upside
    // down.
    void setMirrored(bool on) override;

    QString versionInfo() const override;

    // Made on first use, so tests without widgets never need one. Unless headless, it draws the
    // video, and items open only once it has been shown (mpv needs its render context first).
    QWidget* videoWidget() override;
    void setOverlay(const VideoOverlay& overlay) override;

    // mpv itself, for tools that watch the player from outside (bench/loop serves mpv's JSON
    // IPC from it). The player keeps ownership and all control.
    mpv_handle* handle() const { return mpv_; }

private:
    enum class Load { None, Loading, Loaded };
    // Ids of the properties observed for the whole life of the player; each loop's count gets
    // a fresh id above these.
    enum Observed : uint64_t {
        EofReached = 1,
        TimePos,
        Duration,
        Pause,
        Speed,
        Volume,
        Fps,
        kLoopObservations = 100
    };
    // Opening the item again in place of itself: reports of the one replaced are stale until
    // the new one has opened and restarted.
    enum class Switch { None, Opening, Opened };

    static void onWakeup(void* player);
    void drainEvents();
    void handleEvent(const mpv_event& event);
    void onFileLoaded();
    void onEndFile(const struct mpv_event_end_file& ended);
    void onPlaybackRestart();
    void onEofReached(bool reached);
    void onLoopCount(int64_t jumpsLeft);
    void onPropertyChange(uint64_t observation, const struct mpv_event_property& property);
    void onTimePos(std::optional<double> seconds);
    void followTimeline(double seconds);
    void reportStep();
    void reportJumps(int jumps);
    void onCommandReply(uint64_t reply, int error, const struct mpv_node& result);
    void showTurn();
    void endTurn();
    void armAbLoop();
    void clearAbLoop();
    void replanSoon();
    void replan(Replan cause = Replan::Asked);
    void setSeam(std::optional<Seam> seam);
    void takeSeam();
    void switchTo(const std::optional<LoopTimeline>& next, double media, int part,
                  bool exact = true);
    void followOwnJump();
    double reportedPosition() const;
    double positionLimit() const;
    void loadItem(int index, bool start);
    void openCurrentItem();
    bool rendererMissing() const;
    void forgetItem();
    void unload();
    void seekTo(double seconds, bool exact = true);
    uint64_t command(const QStringList& args);
    void setPaused(bool paused);
    void setDouble(const char* name, double value);
    void setString(const char* name, const char* value);

    mpv_handle* mpv_ = nullptr;
    bool headless_;
    QString refusedOption_;
    QPointer<MpvVideoWidget> widget_;
    std::atomic<bool> drainQueued_{false};

    QStringList playlist_;
    int current_ = -1;     // item handed to mpv last, -1 for none
    int64_t entryId_ = 0;  // mpv's id for that item; events of older ids are stale
    uint64_t nextReply_ = 0;
    uint64_t loadReply_ = 0;  // the loadfile whose reply brings entryId_
    uint64_t seekReply_ = 0;
    int64_t startedId_ = 0;  // id of the last file mpv began to open
    Load load_ = Load::None;
    bool waitingForRenderer_ = false;    // the item opens once the video widget can show it
    std::optional<double> pendingSeek_;  // asked for while the file was still opening
    std::optional<bool> pendingStep_;    // forward or back, asked for while it opened again
    std::optional<double> seekTarget_;   // reported as the position until the seek completes
    // What mpv reported last, in the media's time.
    PositionReport position_;
    bool positionKnown_ = false;
    // After a jump back, reports of the pass before it may still be on their way: positions
    // from here up are taken as stale until a lower one arrives.
    std::optional<double> jumpedFrom_;
    double fps_ = 0;
    // A frame step was asked for from this position, and its frame not yet reported.
    std::optional<double> steppedFrom_;
    bool paused_ = false;
    bool eofReached_ = false;
    double speed_ = 1;
    double volume_ = 100;
    QString version_;
    bool endReported_ = false;
    // The loops asked for and what mpv plays, as the plan of the passes needs them; its media
    // length is the media's, never a timeline's.
    PassState passes_;
    bool replanQueued_ = false;   // a comparison with what is wanted is on its way
    uint64_t abObservation_ = 0;  // the A-B loop's count while mpv's own loop is armed
    bool abCountSeen_ = false;    // mpv has reported the count just written
    uint64_t lastObservation_ = kLoopObservations;
    const char* loopCounter_ = "ab-loop-count";
    std::optional<Seam> seam_;  // where mpv is told to stop
    Switch switch_ = Switch::None;
    bool seekInFlight_ = false;  // until it lands, reports may come from before the seek

    bool autoStart_ = true;
    bool fullScreen_ = false;
    bool mirrored_ = false;
    bool turning_ = false;  // the picture holds until the seek that turns it has landed
};
