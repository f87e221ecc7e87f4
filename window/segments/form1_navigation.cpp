// Form1 bodies: previous and next segment, and a double-click on a row.
#include "app/click_label.h"
#include "app/main_window.h"
#include "app/palette.h"
#include "app/window_layout.h"
#include "playback/media_player.h"
#include "segments/annotation_format.h"

void Form1::P1_Click()
{
    endCountIn(true);
    pressedLook(P1);
    showMessage(tr("上一段落"));
    if (NowLine1 > 0 && ismv && allcline > 1) {
        const int previous = allnowline - 1;
        // The new loop goes first: the old one ends exactly where this seek lands.
        makeSegmentCurrent(previous, segmentStart(previous), NowLine1);
        showFirstPlay();
        player.setCurrentPosition(NowLine1);
        NowLine = std::max(NowLine - 1, 0);
        if (nowPage1InAll == allnowline + 1) {
            NowLine = kLastListRow;
            Label3_Click();
        }
        FlashRL();
        countInNewSegment();
        return;
    }
    if (SongLen > 0) SongDo = player.currentPosition();
    if (SongDo >= 5 && SongLen > 0) {
        SongDo -= 5;
        setMessageText(tr("已跳前5秒"));
        player.setCurrentPosition(SongDo);
    }
}

void Form1::P4_Click()
{
    endCountIn(true);
    pressedLook(P4);
    showMessage(tr("下一段落"));
    if (NowLine2 > 0 && ismv && allcline > 0 && NowLine2 < SongLen) {
        const int next = allnowline + 1;
        // The new loop goes first: the old one ends exactly where this seek lands.
        makeSegmentCurrent(next, NowLine2, segmentEnd(next));
        showFirstPlay();
        player.setCurrentPosition(NowLine1);
        lightNextSegmentEnd();
        countInNewSegment();
        return;
    }
    if (SongLen > 0) SongDo = player.currentPosition();
    if (SongDo > 0 && SongLen > 5 && SongDo + 5 < SongLen) {
        SongDo += 5;
        setMessageText(tr("已跳后5秒"));
        player.setCurrentPosition(SongDo);
    }
}

void Form1::leftlist_DblClick(int row)
{
    const QString caption = leftlist[row]->text();
    if (ismv && caption.contains(':')) {
        // Segment rows carry their running number; a rhythm row has none, so its index
        // comes from its place on the page.
        bool numbered = false;
        const int number =
            caption.section(QChar(kRecordSeparator), 0, 0).remove("Part:").toInt(&numbered);
        const int index =
            caption.startsWith("Part:") && numbered ? number - 1 : nowPage1InAll + row;
        NowLine = row;
        // The row itself is the lit one.
        makeSegmentCurrent(index, segmentStart(index), recordSeconds(caption).value_or(0), caption);
        player.pause();
        player.setCurrentPosition(NowLine1);
        player.play();
        Timer3->start();
        Timer6->stop();
        if (!isplaying) isplaying = true;
        if (!P2->isHidden()) P2->hide();
        FlashRL();
        countInNewSegment();
        return;
    }
    if (ismv || openfoldpath.isEmpty() || caption.isEmpty()) return;

    for (ClickLabel* label : leftlist) label->setForeColor(kDarkGreen);
    leftlist[row]->setForeColor(kBrightGreen);
    nowplayfile = openfoldpath + caption;
    Timer3->stop();
    Timer6->stop();
    Pic1->show();
    setWindowTitle(nowplayfile);
    ismv = false;
    startListedFile();
}
