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
    EXPECT_EQ(w.panelText("sbr1Msg2"),
              "复读就是可以重复播放每个段落之间的视频N次，这个次数可以设置。现在点击启动该模式 ...");
    EXPECT_TRUE(w.Timer4->isActive());
    w.Timer4_Timer();
    const QString idle = w.panelText("sbr1Msg2");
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

TEST_F(Form1Test, FullScreenNeedsPlaybackAndIsLeftByEscOrDoubleClick)
{
    Form1& w = start();
    w.show();
    w.fullscr_Click();
    EXPECT_TRUE(w.OpenFullScr);
    EXPECT_FALSE(player.fullScreen);
    EXPECT_EQ(w.panelText("sbr1Msg2"),
              " ■系统提示：全屏失败，请播放时再全屏！(快捷键F11，双击视频也可).....");

    w.nowplayfile = writeFile("a.wmv", "x");
    w.playnum_Click();
    emit player.doubleClicked();
    EXPECT_TRUE(player.fullScreen);
    EXPECT_EQ(w.geometry(), w.screen()->geometry());
    EXPECT_TRUE(w.menuBar()->isHidden());
    EXPECT_TRUE(w.P1->isHidden());
    EXPECT_TRUE(w.StatusBar1->isHidden());
    EXPECT_FALSE(w.WindowsMediaPlayer1->isHidden());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &escape);
    EXPECT_FALSE(player.fullScreen);
    EXPECT_NE(w.geometry(), w.screen()->geometry());
    EXPECT_FALSE(w.menuBar()->isHidden());
    EXPECT_FALSE(w.P1->isHidden());
    EXPECT_TRUE(w.Pic1->isHidden());  // stays as playback left it

    emit player.doubleClicked();
    emit player.doubleClicked();
    EXPECT_FALSE(player.fullScreen);

    // A pressed look that ends while the video fills the screen leaves the buttons hidden
    // until the window comes back.
    emit player.doubleClicked();
    w.P4_Click();
    w.Timer1_Timer();
    w.Timer1_Timer();
    EXPECT_TRUE(w.P4->isHidden());
    EXPECT_TRUE(w.P1->isHidden());
    emit player.doubleClicked();
    EXPECT_FALSE(w.P4->isHidden());
    EXPECT_FALSE(w.P1->isHidden());
}

TEST_F(Form1Test, ColumnFillerPagesDownAndTheCounterHidesOnClick)
{
    writeFile("system.txt", "openfoldpath=/music/\r\nallfilelist:|" +
                                QByteArray("a.mp3|").repeated(30) + "\r\n");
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

} // namespace
