// Form1 bodies: what follows the end of a media, and the position display.
#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/folder_list.h"
#include "playback/media_player.h"
#include "playback/time_text.h"
#include "web_tools/site_address.h"

void Form1::PlayStateChange(int NewState)
{
    if (NewState != MediaPlayer::MediaEnded) return;
    // The stopped screen, or an item loaded while stopped, came to its end.
    if (!isplaying) {
        player.pause();
        return;
    }
    showMessage(tr("播放结束"));
    setPositionText("Kestrum SOFT");

    if (!folderListActive()) {
        keepWhereLearnerIs(true);
        SongLen = 0;
        SongDo = 0;
        P3_2();
        setPlayerUrl(QString());
        player.stop();
        return;
    }

    const QStringList entries = allfilelist.split('|');
    const QList<int> playing = entryIndicesOf(entries, openfoldpath, nowplayfile);
    if (playing.isEmpty()) return;
    const ListStep next = neighbourEntry(entries, playing.first(), 1, existingIn(openfoldpath));
    if (next.index >= 0) {
        startFolderEntry(entries[next.index]);
        if (!next.skipped.isEmpty()) showMessage(skippedMessage(next.skipped));
    } else {
        // After the last entry the list starts again from its first.
        SongLen = 0;
        SongDo = 0;
        P3_Click();
        setPlayerUrl(QString());
        player.clearPlaylist();
        player.stop();
        gsdgosdfadg_Click();
    }
}

void Form1::Timer6_Timer()
{
    SongDo += 1;
    // The logo gives way to the video after the first second.
    if (!Pic1->isHidden()) Pic1->hide();

    // These formats need a second play call before they start.
    const QString lower = nowplayfile.toLower();
    if (SongDo >= 1 && SongDo < 2
        && (lower.contains(".rm") || lower.contains(".flv") || lower.contains(".swf")))
        player.play();

    if (SongDo >= 6 && SongLen == 0) {
        SongLen = player.duration();
        SongDo = player.currentPosition();
        sl2 = timeText(SongLen);
        if (!player.isFullScreen() && OpenFullScr) fullscr_Click();
    } else if (SongLen > 0 && !player.isFullScreen()) {
        OpenFullScr = false;  // the learner has left full screen
    }
    sd2 = timeText(SongDo);
    setPositionText(sd2 + " / " + sl2);
}

// A file the player cannot open or decode: say so and go on as if it had ended, except that
// the list is not started again after its last entry, so a folder of bad files cannot loop.
void Form1::WindowsMediaPlayer1_LoadFailed(const QString& address)
{
    // The stopped screen simply stays the logo when its page cannot load.
    if (!isplaying || isSitePage(address)) return;
    const QString name = address.mid(address.lastIndexOf('/') + 1);
    bool moreToPlay = false;
    if (folderListActive()) {
        const QStringList entries = allfilelist.split('|');
        const QList<int> playing = entryIndicesOf(entries, openfoldpath, nowplayfile);
        moreToPlay = !playing.isEmpty()
            && neighbourEntry(entries, playing.first(), 1, existingIn(openfoldpath)).index >= 0;
    }
    if (moreToPlay) {
        PlayStateChange(MediaPlayer::MediaEnded);
    } else {
        SongLen = 0;
        SongDo = 0;
        P3_2();
        setPlayerUrl(QString());
    }
    showMessage(tr("系统提示：这个文件无法播放，可能已损坏或格式不支持：") + name);
}
