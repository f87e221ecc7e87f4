#include "tutorial_fixture.h"

#include <QFontMetrics>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include <functional>
#include <ostream>

#include "app/click_label.h"
#include "playback/overlay_font.h"
#include "real_input.h"
#include "wait_until.h"

namespace {

using real_input::doubleClick;
using real_input::key;

class FullScreenTest : public TutorialTest {
protected:
    // Ordinary media playing in a shown, active window.
    Form1& startPlaying()
    {
        Form1& w = start(writeFile("a.wmv", "x"));
        EXPECT_TRUE(real_input::showActive(w));
        return w;
    }

    // The control a learner would see at a point of the window.
    QWidget* seenAt(Form1& w, QWidget* control)
    {
        // childAt takes a point in window coordinates, hence the mapping, and returns the topmost
        // visible child there. For a control covered by the video that is the video.
        return w.childAt(control->mapTo(&w, control->rect().center()));
    }
};

TEST_F(FullScreenTest, NeedsPlaybackAndFillsTheScreenWithTheVideoAlone)
{
    Form1& w = start();
    EXPECT_TRUE(real_input::showActive(w));
    w.fullscr_Click();
    // OpenFullScr is true even after a refused request, so player.fullScreen is what tells whether
    // full screen is on.
    EXPECT_TRUE(w.OpenFullScr);
    EXPECT_FALSE(player.fullScreen);
    EXPECT_EQ(w.panelText("sbr1Msg2"),
              " ■系统提示：全屏失败，请播放时再全屏！(快捷键F11，双击视频也可).....");

    w.nowplayfile = writeFile("a.wmv", "x");
    w.playnum_Click();
    doubleClick(w.WindowsMediaPlayer1);
    ASSERT_TRUE(player.fullScreen);
    // The window system applies the new size later, so the geometry is polled before the sizes are
    // compared.
    EXPECT_TRUE(waitUntil([&] { return w.geometry() == w.screen()->geometry(); }));
    EXPECT_EQ(w.WindowsMediaPlayer1->size(), w.screen()->geometry().size());
    EXPECT_TRUE(w.menuBar()->isHidden());
    EXPECT_TRUE(w.StatusBar1->isHidden());
    for (QWidget* control :
         {(QWidget*)w.P1, (QWidget*)w.P22, (QWidget*)w.Label1, (QWidget*)w.leftlist[3]}) {
        EXPECT_FALSE(control->isHidden()) << "full screen hides no control";
        EXPECT_EQ(seenAt(w, control), w.WindowsMediaPlayer1) << "but only the video is seen";
    }
}

// The two clicks inside a double-click change nothing: the video plays on or stays paused.
TEST_F(FullScreenTest, DoubleClickOnTheVideoKeepsPlayingOrPaused)
{
    Form1& w = startPlaying();
    doubleClick(w.WindowsMediaPlayer1);
    ASSERT_TRUE(player.fullScreen);
    EXPECT_TRUE(player.playing);
    EXPECT_TRUE(w.P2->isHidden());
    doubleClick(w.WindowsMediaPlayer1);
    EXPECT_FALSE(player.fullScreen);
    EXPECT_TRUE(player.playing);

    w.pausenum_Click();
    doubleClick(w.WindowsMediaPlayer1);
    ASSERT_TRUE(player.fullScreen);
    EXPECT_FALSE(player.playing);
    EXPECT_FALSE(w.P2->isHidden());
    // One click still plays and pauses.
    real_input::click(w.WindowsMediaPlayer1);
    EXPECT_TRUE(player.playing);
}

TEST_F(FullScreenTest, SpaceAndAcceleratorsWorkInFullScreenAndF11OrEscLeave)
{
    Form1& w = startPlaying();
    w.pausenum_Click();
    key(&w, Qt::Key_F11);
    ASSERT_TRUE(player.fullScreen);
    key(&w, Qt::Key_Space);
    EXPECT_TRUE(player.playing) << "Space resumes in full screen";

    key(&w, Qt::Key_F3);
    EXPECT_TRUE(w.lowspeed40->isChecked());
    EXPECT_DOUBLE_EQ(player.rate, 0.5);
    // F4 toggles, so the state before it is kept for the comparison, whatever start-up left.
    const bool repeating = w.partreplay->isChecked();
    key(&w, Qt::Key_F4);
    EXPECT_NE(w.partreplay->isChecked(), repeating);
    key(&w, Qt::Key_F11);
    EXPECT_FALSE(player.fullScreen);

    key(&w, Qt::Key_F11);
    key(&w, Qt::Key_Escape);
    EXPECT_FALSE(player.fullScreen);
    EXPECT_TRUE(w.P2->isHidden()) << "the play picture shows exactly while paused";
    key(&w, Qt::Key_Space);
    EXPECT_FALSE(player.playing);
    EXPECT_FALSE(w.P2->isHidden());
}

TEST_F(FullScreenTest, LeavingBringsBackTheWindowAndTheControlsAsTheCommandsLeftThem)
{
    Form1& w = startPlaying();
    const QRect windowed = w.geometry();
    key(&w, Qt::Key_F11);
    ASSERT_TRUE(player.fullScreen);
    key(&w, Qt::Key_F3);  // the slow-motion picture changes while nothing of it is seen
    // The counter appears and runs out while covered by the video. Leaving must keep it hidden,
    // and keep the picture chosen by F3, instead of restoring what was shown when full screen
    // began.
    w.Label5->setText("4");
    w.Label5->show();
    w.Timer5_Timer();  // and the counter's time runs out
    key(&w, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return w.geometry() == windowed; }));
    EXPECT_TRUE(w.P5->isHidden());
    EXPECT_FALSE(w.P52->isHidden());
    EXPECT_TRUE(w.Label5->isHidden());
    EXPECT_FALSE(w.menuBar()->isHidden());
    // Pic1 may be hidden, and then the video is what lies on top at its place; otherwise Pic1
    // itself must be seen.
    EXPECT_EQ(seenAt(w, w.Pic1), w.Pic1->isHidden() ? w.WindowsMediaPlayer1 : (QWidget*)w.Pic1);
    EXPECT_EQ(seenAt(w, w.P52), w.P52);

    // A stacking change afterwards keeps the window, not full screen.
    w.win111_Click();
    EXPECT_TRUE(waitUntil([&] { return w.isVisible(); }));
    EXPECT_FALSE(w.isFullScreen());
    EXPECT_EQ(w.geometry().size(), windowed.size());
    w.pausenum_Click();
    EXPECT_FALSE(w.isFullScreen());
    EXPECT_EQ(w.geometry().size(), windowed.size());

    // Starting from a maximised window, F11 twice must end maximised, so going back to a
    // remembered size alone would not be enough.
    w.dgsdgkk_Click();
    ASSERT_TRUE(waitUntil([&] { return w.isMaximized(); }));
    key(&w, Qt::Key_F11);
    ASSERT_TRUE(player.fullScreen);
    key(&w, Qt::Key_F11);
    EXPECT_TRUE(waitUntil([&] { return w.isMaximized(); })) << "a maximised window comes back";
}

// A bare X server fills no screen for the window: the window takes the screen's geometry itself
// and gives it back on leaving, however it went in and out.
TEST_F(FullScreenTest, WithoutAWindowManagerTheWindowFillsTheScreenItself)
{
    struct NoWindowManager : FullScreenSupport {
        bool windowManagerFillsScreen() const override { return false; }
    } none;
    Form1& w = startPlaying();
    w.fullScreenSupport = &none;
    w.move(40, 30);
    ASSERT_TRUE(waitUntil([&] { return w.pos() == QPoint(40, 30); }));
    const QRect windowed = w.geometry();
    key(&w, Qt::Key_F11);
    EXPECT_TRUE(waitUntil([&] { return w.geometry() == w.screen()->geometry(); }));
    EXPECT_EQ(w.WindowsMediaPlayer1->size(), w.screen()->geometry().size());
    key(&w, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return w.geometry() == windowed; }));
    doubleClick(w.WindowsMediaPlayer1);
    EXPECT_TRUE(waitUntil([&] { return w.geometry() == w.screen()->geometry(); }));
    doubleClick(w.WindowsMediaPlayer1);
    EXPECT_TRUE(waitUntil([&] { return w.geometry() == windowed; }));
    EXPECT_FALSE(w.menuBar()->isHidden());
}

TEST_F(FullScreenTest, WindowCommandsEndFullScreenFirst)
{
    Form1& w = startPlaying();
    key(&w, Qt::Key_F11);
    ASSERT_TRUE(player.fullScreen);
    w.dgsdgkk_Click();
    EXPECT_FALSE(player.fullScreen);
    EXPECT_FALSE(w.menuBar()->isHidden());
}

// Across the room the counter and the message panel are drawn over the full-screen video.
TEST_F(FullScreenTest, CounterAndMessagesAreDrawnOverTheVideoOnlyInFullScreen)
{
    Form1& w = startTutorial(recordsAt({"5", "10"}), true, 3);
    EXPECT_TRUE(real_input::showActive(w));
    w.Timer5_Timer();
    w.P4_Click();
    EXPECT_EQ(player.overlay, VideoOverlay{}) << "the window shows both itself";

    w.keyboardused->setChecked(true);
    key(&w, Qt::Key_F11);
    ASSERT_TRUE(player.fullScreen);
    w.P4_Click();
    EXPECT_EQ(player.overlay.counter, "1");
    EXPECT_EQ(player.overlay.echo, "下一段落");
    key(&w, Qt::Key_Down);
    key(&w, Qt::Key_Down);
    EXPECT_EQ(player.overlay.echo,
              "箭头命令:↓↓ 【下一个段落...】 (回车确认，ESC键/退格键/DEL键 删除命令)");
    w.Timer5_Timer();
    EXPECT_EQ(player.overlay.counter, "");
    w.echoTimer->stop();
    w.echoTimer_Timer();
    EXPECT_EQ(player.overlay.echo, "") << "the echo goes after its time";
    w.Timer4_Timer();
    EXPECT_EQ(player.overlay.echo, "") << "the idle text is no message";
    key(&w, Qt::Key_Escape);
    EXPECT_EQ(player.overlay.echo,
              "箭头命令:↓ [去掉顶图/恢复.] (回车确认，ESC键/退格键/DEL键 删除命令)");
    key(&w, Qt::Key_Escape);
    EXPECT_EQ(player.overlay.echo, "已清除命令，回车是暂停/播放");
    key(&w, Qt::Key_Escape);
    EXPECT_EQ(player.overlay, VideoOverlay{});
}

// Presses a remote's keys: the arrows, ⏎ Enter and ⎋ Esc.
void pressRemote(QWidget* w, QStringView keys)
{
    for (const QChar c : keys) {
        const Qt::Key k = c == u'↑' ? Qt::Key_Up
            : c == u'↓'             ? Qt::Key_Down
            : c == u'←'             ? Qt::Key_Left
            : c == u'→'             ? Qt::Key_Right
            : c == u'⏎'             ? Qt::Key_Return
                                    : Qt::Key_Escape;
        key(w, k);
    }
}

// A remote across the room: arrows, Enter and Esc only, in keyboard-control mode, as the window
// system delivers them.
class FullScreenRemoteTest : public FullScreenTest {
protected:
    Form1& startLesson()
    {
        Form1& w = startTutorial(recordsAt({"5", "10", "15", "20"}), false, 3);
        w.keyboardused->setChecked(true);
        EXPECT_TRUE(real_input::showActive(w));
        return w;
    }

    void remote(QStringView keys) { pressRemote(form.get(), keys); }

    // The repeat engine's ticks for half a second, the player playing on meanwhile.
    void playHalfASecond()
    {
        for (int tick = 0; tick < 5; ++tick) {
            if (player.playing) player.position += 0.1;
            form->Timer3_Timer();
        }
    }
};

// What a learner's remote typed in full screen and what came of it. An Esc with arrows pending
// takes back the last of them, in full screen as in the window, and the echo shows what is left;
// only an Esc with nothing pending leaves full screen.
struct RemoteCase {
    const char* name;
    const char16_t* keys;
    int segment;  // the record the current segment ends at
    const char16_t* pending;
    bool fullScreen;
};

void PrintTo(const RemoteCase& c, std::ostream* out)
{
    *out << QString::fromUtf16(c.keys).toStdString();
}

class EscInFullScreen : public FullScreenRemoteTest,
                        public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(EscInFullScreen, TakesBackAPendingArrowBeforeItLeaves)
{
    const RemoteCase& c = GetParam();
    Form1& w = startLesson();
    const QString file = w.nowplayfile;
    remote(c.keys);
    EXPECT_EQ(w.allnowline, c.segment);
    EXPECT_EQ(w.nowplayfile, file) << "no other file";
    EXPECT_EQ(w.keyorder, QString::fromUtf16(c.pending));
    EXPECT_EQ(player.fullScreen, c.fullScreen);
    if (c.fullScreen) {
        EXPECT_EQ(player.overlay.echo, w.panelText("sbr1Msg2"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Remote, EscInFullScreen,
    ::testing::Values(RemoteCase{"StepBack", u"↓↓⏎←←→→⏎↓⎋↑↑⏎", 0, u"", true},
                      RemoteCase{"NextSegment", u"←←→→⏎↓⎋↓↓⏎", 1, u"", true},
                      RemoteCase{"NextFilePending", u"←←→→⏎↓↓⎋↓↓", 0, u"↓↓↓", true},
                      RemoteCase{"LastArrowTakenBack", u"←←→→⏎↓↓⎋⎋", 0, u"", true},
                      RemoteCase{"NothingPendingLeaves", u"←←→→⏎↓↓⎋⎋⎋", 0, u"", false}),
    [](const auto& test) { return std::string(test.param.name); });

// ↓↓ Esc ↓↓↓ is ↓↓↓↓, which asks before it shuts the computer down; never ↓↓↓↓↓, which ends
// the program without a word.
TEST_F(FullScreenRemoteTest, ATakenBackArrowNeverEndsTheProgram)
{
    Form1& w = startLesson();
    remote(u"←←→→⏎↓↓⎋↓↓↓⏎");
    EXPECT_TRUE(w.isVisible());
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_EQ(dialogs.shown.last(), "系统提示 ...|系统提示：您确定要关闭电脑？");
    EXPECT_TRUE(shell.tools.isEmpty()) << "the question was answered Cancel";
}

// Leaving full screen by the learner's own hand forgets the wish, paused as well as playing:
// resuming, or playing again after Stop, stays in the window. Not leaving keeps it.
struct PausedWay {
    const char* name;
    std::function<void(Form1&)> whilePaused;
    bool fullScreenAfter;
};

void PrintTo(const PausedWay& way, std::ostream* out)
{
    *out << way.name;
}

class LeftWhilePaused : public FullScreenRemoteTest,
                        public ::testing::WithParamInterface<PausedWay> {};

TEST_P(LeftWhilePaused, FullScreenComesBackOnlyIfItWasNotLeft)
{
    Form1& w = startLesson();
    remote(u"←←→→⏎");
    ASSERT_TRUE(player.fullScreen);
    remote(u"⏎");
    ASSERT_FALSE(w.P2->isHidden()) << "paused";
    GetParam().whilePaused(w);
    remote(u"⏎");
    EXPECT_TRUE(w.P2->isHidden()) << "playing again";
    playHalfASecond();
    EXPECT_EQ(player.fullScreen, GetParam().fullScreenAfter);
    EXPECT_EQ(w.OpenFullScr, GetParam().fullScreenAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Remote, LeftWhilePaused,
    ::testing::Values(
        PausedWay{"Esc", [](Form1& w) { pressRemote(&w, u"⎋"); }, false},
        PausedWay{"FullScreenArrows", [](Form1& w) { pressRemote(&w, u"←←→→⏎"); }, false},
        PausedWay{"F11", [](Form1& w) { key(&w, Qt::Key_F11); }, false},
        PausedWay{"DoubleClick", [](Form1& w) { doubleClick(w.WindowsMediaPlayer1); }, false},
        PausedWay{"EscThenStop", [](Form1& w) { pressRemote(&w, u"⎋←←←⏎"); }, false},
        PausedWay{"StayingInFullScreen", [](Form1&) {}, true}),
    [](const auto& test) { return std::string(test.param.name); });

// The pure arithmetic of where the overlays go.
TEST(VideoOverlayGeometry, ScalesWithTheScreenAndStaysInside)
{
    testApplication();
    for (const QSize area : {QSize(1920, 1080), QSize(1280, 720), QSize(320, 200)}) {
        const QRect counter = overlayCounterRect(area, 100);
        const QRect echo = overlayEchoLayout(area, "播放暂停").band;
        EXPECT_NEAR(overlayCounterPixelHeight(area), area.height() / 10.0, 12);
        EXPECT_TRUE(QRect(QPoint(), area).contains(counter));
        EXPECT_TRUE(QRect(QPoint(), area).contains(echo));
        EXPECT_LT(counter.left(), area.width() / 10);
        EXPECT_GT(echo.top(), area.height() / 2);
        EXPECT_FALSE(counter.intersects(echo));
    }
}

// The echo of a message shows it whole on the screens of a living room or a studio, at 1280×720
// and above: a long one wraps to a second line, and one longer still is set smaller, never below
// half the usual size of a wide screen as wide.
TEST(VideoOverlayEcho, ShowsTheWholeMessageOnAtMostTwoLines)
{
    testApplication();
    const QString texts[] = {
        "箭头命令:↓↓→→→ 【打开媒体文件..】 (回车确认，ESC键/退格键/DEL键 删除命令)",
        "箭头命令:↓↓↓↓ [关闭电脑....] (回车确认，ESC键/退格键/DEL键 删除命令)",
        "Arrow command: ↓↓→→→ 【Open media file】  (Enter: run; Esc/Backspace/Del: erase)",
        "开始播放:2024年春季爵士舞基础教程第十二课完整版（慢速分解+镜面示范）.mp4",
        "系统提示：未删除任何数据，要删除选定的段落请先在右边段落列表"
        "单击想删除的时间点，按住CTRL再点可多选。",
        "系统提示：打开的媒体文件无论什么格式都能慢放。如果不在软件教程"
        "文件夹不能添加段落，可以从“文件”=》“把当前视频做成教程”把视频"
        "做成教程。",
        "Nothing was deleted. To delete points, first click them in the list on the right; "
        "Ctrl+click selects more.",
        "系统提示：已生成列表，您随时可以从“文件”=》“播放媒体列表”里直接"
        "播放，再双击右侧列表的文件名可以播放指定的文件，单击选中(按Ctrl再"
        "单击可多选)，再从菜单“段落”=》“删除选中项目”里可以删除。",
    };
    for (const QSize area : {QSize(1280, 720), QSize(1366, 768), QSize(1280, 1024),
                             QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160)}) {
        const int usual = overlayEchoPixelHeight(area);
        const int legible = overlayEchoPixelHeight({area.width(), area.width() * 9 / 16}) / 2;
        for (const QString& text : texts) {
            SCOPED_TRACE(
                QString("%1×%2 %3").arg(area.width()).arg(area.height()).arg(text).toStdString());
            const EchoLayout echo = overlayEchoLayout(area, text);
            const QFontMetrics metrics(overlayTextFont(echo.pixelHeight));
            ASSERT_GE(echo.lines.size(), 1);
            EXPECT_LE(echo.lines.size(), 2);
            EXPECT_EQ(QString(echo.lines.join("")).remove(' '), QString(text).remove(' '))
                << "every character shows";
            for (const QString& line : echo.lines)
                EXPECT_LE(metrics.horizontalAdvance(line), echo.band.width()) << line.toStdString();
            EXPECT_GE(echo.band.height(), int(echo.lines.size()) * metrics.height());
            EXPECT_GE(echo.pixelHeight, std::min(usual / 2, legible));
            EXPECT_TRUE(QRect(QPoint(), area).contains(echo.band));
            EXPECT_GT(echo.band.top(), area.height() / 2);
        }
        const EchoLayout shortOne = overlayEchoLayout(area, "播放暂停");
        EXPECT_EQ(shortOne.lines, QStringList{"播放暂停"});
        EXPECT_EQ(shortOne.pixelHeight, usual) << "a short message keeps the usual size";

        // Beyond what two lines hold at half the size, the second line ends in an ellipsis.
        const EchoLayout tooLong = overlayEchoLayout(area, "开始播放:" + QString(300, u'舞'));
        ASSERT_EQ(tooLong.lines.size(), 2);
        EXPECT_TRUE(tooLong.lines[0].startsWith("开始播放:"));
        EXPECT_TRUE(tooLong.lines[1].endsWith(u'…'));
        for (const QString& line : tooLong.lines)
            EXPECT_LE(QFontMetrics(overlayTextFont(tooLong.pixelHeight)).horizontalAdvance(line),
                      tooLong.band.width());
    }
}

}  // namespace
