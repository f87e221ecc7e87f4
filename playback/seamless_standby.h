#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct mpv_event;
struct mpv_handle;

// Sent without waiting; the reply arrives as an event with id `reply`. False when not sent.
bool sendMpvCommand(mpv_handle* mpv, uint64_t reply, const QStringList& args);

// The second mpv of a seamless repeat: the item that plays, opened paused on the first frame of
// the stretch being repeated, so that at the end of a pass it only has to run on. Only the
// player drives it; it never plays while it is the standby.
class SeamlessStandby {
public:
    mpv_handle* handle() const { return mpv_; }
    void adopt(mpv_handle* mpv);
    // Forgets the handle and gives it back, for the player to destroy.
    mpv_handle* release();

    // Makes it wait, paused, at `seconds` of `file`, opening the file first if it holds
    // another. Nothing is sent when it already waits there or is on its way. Reply ids come
    // from `replies`, shared with the player so that no reply of one handle passes for the
    // other's.
    void goTo(const QString& file, double seconds, uint64_t& replies);
    // Asked to show its frame again (the picture's turn changed): it decodes it afresh.
    void refresh(uint64_t& replies);
    // Closes the file: no decoder, demuxer or audio output stays open for it.
    void closeItem(uint64_t& replies);
    void handleEvent(const mpv_event& event);

    // Paused on the very frame at `seconds` of `file`, decoded.
    bool readyAt(const QString& file, double seconds) const;

    // Swaps roles with the player's handle that has just finished a pass of `file`: this one's
    // handle and entry id go to the player, and `finished` waits here from now on, sent back to
    // `seconds` in the background.
    struct Taken {
        mpv_handle* mpv;
        int64_t entryId;
    };
    Taken takeOver(mpv_handle* finished, int64_t finishedEntry, const QString& file, double seconds,
                   uint64_t& replies);

private:
    void seek(double seconds, uint64_t& replies);

    mpv_handle* mpv_ = nullptr;
    QString file_;         // the file opened or opening, "" for none
    int64_t entryId_ = 0;  // mpv's id for it; 0 until the load's reply names it
    uint64_t loadReply_ = 0;
    uint64_t seekReply_ = 0;  // the last seek, until its reply
    bool opened_ = false;
    std::optional<double> target_;  // where it was last sent
    bool ready_ = false;            // mpv restarted at target_ after the last command
};
