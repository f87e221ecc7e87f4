// Form1 bodies: play, pause and stop.
#include <QFileInfo>

#include "app/click_label.h"
#include "app/main_window.h"
#include "app/palette.h"
#include "playback/media_player.h"
#include "web_tools/desktop_shell.h"
#include "web_tools/site_address.h"

namespace {

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

}  // namespace

void Form1::playnum_Click()
{
    endCountIn(false);
    P2->hide();

    if (!nowplayfile.isEmpty() && !isSitePage(nowplayfile) && isplaying) {
        player.play();
        showMessage(tr("播放继续"));
        if (!addpart->isEnabled()) addpart->setEnabled(true);
        if (playspeed == 1.0) SongDo = player.currentPosition();
        if (ismv) {
            SongDo = 0;
            SongLen = 0;
            sl2 = "---";
            if (player.duration() > 0) takeMediaLength();
            Timer3->start();
            Timer6->stop();
        } else {
            Timer3->stop();
            Timer6->start();
        }
        isplaying = true;
        shell.keepScreenOn(true);
        updateMakeTutorial();
        return;
    }

    // A new media starts at 0:00; the end of its first segment comes with its file's first point.
    setCurrentSegment(0, 0, NowLine2);
    joinedPlay = 0;
    if (isplaying) {
        player.stop();
        player.clearPlaylist();
    }
    // A file that vanished falls back to the last media Stop remembered. Folders and missing
    // paths never reach the player.
    if (!QFileInfo(nowplayfile).isFile()) {
        nowplayfile = QFileInfo(nowPlayfile2).isFile() ? nowPlayfile2 : QString();
        if (nowplayfile.isEmpty()) nowPlayfile2.clear();
    }
    mirrorFor(nowplayfile);
    setPlayerUrl(nowplayfile);

    if (nowplayfile.isEmpty() && nowPlayfile2.isEmpty()) {
        P2->show();
        P2->setEnabled(true);
        showMessage(tr("播放失败，请先从“文件”=》“视频列表”里选择曲目！"));
        alllist_Click();
        return;
    }
    if (isSitePage(nowplayfile) && !nowPlayfile2.isEmpty()) nowplayfile = nowPlayfile2;
    if (isSitePage(nowplayfile)) {
        nowplayfile.clear();
        return;
    }

    const QString name = fileNameOf(nowplayfile);
    setWindowTitle(name);
    showMessage(tr("开始播放:") + name);
    setNowtxt(QString());
    nowtxtWritable = false;

    if (!nowplayfile.contains(programDir + "/MV/")) {
        for (QAction* item : {addpart, editpart, delpart, alldelpart, fjdfsaf, fhfdhghjhfds})
            item->setEnabled(false);
        fullscr->setEnabled(true);
        if (!leftlist[0]->text().isEmpty()) {
            addpart->setEnabled(false);
            delpart->setEnabled(false);
            alldelpart->setEnabled(true);
        }
        ismv = false;
        backsong->setEnabled(true);
        nextsong->setEnabled(true);
        if (replaymode) {
            endRepeatMode();
            userRM = true;
        }
    } else {
        loadAnnotation();
        addpart->setEnabled(true);
        alldelpart->setEnabled(true);
        fjdfsaf->setEnabled(true);
        fullscr->setEnabled(true);
        editpart->setEnabled(false);
        delpart->setEnabled(false);
        fhfdhghjhfds->setEnabled(false);
        if (!ismv) {
            for (QAction* item : {addpart, editpart, delpart, alldelpart, fjdfsaf, fhfdhghjhfds})
                item->setEnabled(false);
            if (replaymode) endRepeatMode();
        }
        if (replaymode) replayok = 1;
    }

    NowLine = 0;
    PartPage = 1;
    nowPage1InAll = 0;

    if (!nowtxt().contains(':') || !nowtxt().contains("\r\n")) {
        if (allfilelist.isEmpty() && openfoldpath.isEmpty() && !ismv) clearRL();
    } else {
        if (replaymode && allcline > 0) {
            setCounterCaption(QString::number(replayok));
            Label5->show();
            Timer5->start();
            updateVideoOverlay();
        }
        FlashRL();
    }

    player.appendItem(nowplayfile);
    player.setAutoStart(true);
    player.setRate(playspeed);
    applyPlayRate();
    player.play();

    if (ismv) {
        setPositionText("Loading ..");
        Timer3->start();
        Timer6->stop();
        Pic1->show();
    } else {
        Timer3->stop();
        Timer6->start();
        Pic1->hide();
    }
    isplaying = true;
    P2->hide();
    P2->setEnabled(false);
    shell.keepScreenOn(true);
    updateMakeTutorial();
    countInNewSegment();
}

void Form1::pausenum_Click()
{
    endCountIn(false);
    player.pause();
    // The tick stops with the video: the position shown is where it paused, not where the last
    // tick read it, which may lie before the jump back that has just been made.
    showPositionNow(player.currentPosition());
    P2->show();
    P2->setEnabled(true);
    showMessage(tr("播放暂停"));
    win222_Click();
    Timer3->stop();
    Timer6->stop();
    shell.keepScreenOn(false);
}

void Form1::P3_2()
{
    endCountIn(false);
    keepWhereLearnerIs(false);
    Pic1->show();
    for (QAction* item : {editpart, delpart, addpart, alldelpart, fjdfsaf, fhfdhghjhfds, fullscr})
        item->setEnabled(false);

    isplaying = false;
    player.stop();
    shell.keepScreenOn(false);
    updateMakeTutorial();

    pressedLook(P3);

    for (ClickLabel* row : leftlist) {
        row->setBackColor(Qt::black);
        if (ismv) {
            row->setForeColor(kDarkGreen);
            row->setText(QString());
        }
    }
    if (ismv) {
        for (ClickLabel* arrow : {Label2, Label3}) {
            arrow->setForeColor(kGrey);
            arrow->setEnabled(false);
            arrow->setToolTip(QString());
        }
    }

    setWindowTitle("Movrepet v" + SoftVer1 + " - Power By Zorvat");
    showMessage(tr("播放已结束或者停止"));
    setPositionText("Kestrum SOFT");

    P2->show();
    P2->setEnabled(true);
    Timer3->stop();
    Timer6->stop();

    clearCurrentSegment();
    NowLine = 0;
    SongLen = SongDo = 0;
    PartPage = 0;
    sl2 = "0";
    sd2 = "0";
    allcline = -1;
}

void Form1::P3_Click()
{
    P3_2();
    win222_Click();
    const QString loaded = playerAddress();
    if (!isSitePage(loaded)) nowPlayfile2 = loaded;
    player.clearPlaylist();
    loadStoppedScreen();
    guangaoCount = guangaoCount < 32767 ? guangaoCount + 1 : 0;
}
