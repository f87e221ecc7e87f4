/*
 * Plays the mouse on buttons and labels by emitting their signals, then checks the messages, the
 * paging and which picture of a pair is hidden. A press hides the normal picture; ticks of Timer1
 * or a click on the alternate bring it back. Timer handlers are called by hand, so the tests
 * decide when time passes.
 */
#include "form1_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "app/click_label.h"
#include "web_tools/site_address.h"

namespace {

TEST_F(Form1Test, HoverHintsShowAndRestartTheIdleTimer)
{
    Form1& w = start();
    emit w.P6->mouseMoved();
    EXPECT_EQ(
        w.panelText("sbr1Msg2"),
        "复读就是可以重复播放每个段落之间的视频N次，这个次数可以设置。现在点击启动该模式 ...");
    EXPECT_TRUE(w.Timer4->isActive());
    w.Timer4_Timer();
    const QString idle = w.panelText("sbr1Msg2");
    // These two have no hint, so the idle text stays and the timer is not started again.
    emit w.P2->mouseMoved();
    emit w.P32->mouseMoved();
    EXPECT_EQ(w.panelText("sbr1Msg2"), idle);
    EXPECT_FALSE(w.Timer4->isActive());
}

TEST_F(Form1Test, PressedLookEndsOnTheSecondTickOrOnAClickOfTheAlternate)
{
    Form1& w = start(writeFile("a.wmv", "x"));
    emit w.P3->clicked();
    EXPECT_TRUE(w.P3->isHidden());
    EXPECT_FALSE(w.isplaying);
    emit w.P32->clicked();
    EXPECT_FALSE(w.P3->isHidden());

    // Pressing one button ends the pressed look of another within the same 200 ms.
    w.isplaying = false;
    emit w.P7->clicked();
    emit w.P4->clicked();
    EXPECT_TRUE(w.P7->isHidden());
    EXPECT_TRUE(w.P4->isHidden());
    w.Timer1_Timer();
    w.Timer1_Timer();
    EXPECT_FALSE(w.P7->isHidden());
    EXPECT_FALSE(w.P4->isHidden());
    EXPECT_EQ(w.timer1number, 0);
}

TEST_F(Form1Test, ColumnFillerPagesDownAndTheCounterHidesOnClick)
{
    // Each name ends in a bar, so the stored list closes with an empty entry. Thirty names are
    // enough for a second page.
    writeFile("system.txt",
              "openfoldpath=/music/\r\nallfilelist:|" + QByteArray("a.mp3|").repeated(30) + "\r\n");
    Form1& w = start();
    emit w.Label4->clicked();
    EXPECT_EQ(w.PartPage, 2);
    EXPECT_TRUE(w.Label3->isEnabled());

    w.Label5->show();
    emit w.Label5->clicked();
    EXPECT_TRUE(w.Label5->isHidden());

    // The banner opens the new-tutorials page.
    emit w.Image1->clicked();
    emit w.Image2->doubleClicked();
    EXPECT_EQ(shell.opened, QStringList(2, newTutorialsAddress("1.71")));
    EXPECT_EQ(w.panelText("sbr1Msg2"), "提示：不定期会出新的视频教程，安装方法请参考说明。");
}

}  // namespace
