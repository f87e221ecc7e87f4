/*
 * Drives the main window with keys and checks what they do to playback, volume, settings and the
 * window itself. KeyHandlerTest calls the window's key handler directly with key codes, while
 * KeyPreviewTest sends Qt key events, so that delivery through child controls, menus and modal
 * windows is covered too. Arrows gather in w.keyorder until Enter runs the sequence or deletion
 * keys shorten it, and the status panel reports each step. The fixture's player and dialogs record
 * the effects and supply the answers to questions. The last tests check the command table for keys
 * bound twice and the menu captions against the arrow sequences.
 */
#include "tutorial_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <functional>
#include <random>

#include "app/click_label.h"
#include "input/arrow_commands.h"
#include "input/key_bindings.h"
#include "input/key_codes.h"
#include "messages/help_viewer.h"
#include "real_input.h"
#include "wait_until.h"

namespace {

// The window is reached through form, so a test has to start it before it calls press().
class KeyHandlerTest : public TutorialTest {
protected:
    // Sends presses without releases. A Ctrl pressed here therefore stays held for later calls,
    // until Form1_KeyUp(Vk::Ctrl).
    void press(std::initializer_list<int> codes)
    {
        for (int code : codes) form->Form1_KeyDown(code);
    }

    // Starts a file outside the tutorial folder playing, keyboard-control mode on.
    Form1& startPlayingWithKeyboard()
    {
        Form1& w = start(writeFile("a.wmv", "x"));
        // setChecked switches the mode on without opening its help window, so tests that count
        // modal runs start from zero; trigger() and keyboardused_Click() do open it.
        w.keyboardused->setChecked(true);
        return w;
    }
};

constexpr int U = Vk::Up, D = Vk::Down, L = Vk::Left, R = Vk::Right;

// True for an empty text as well, so callers must check the length where that matters.
bool arrowsOnly(const QString& text)
{
    for (QChar c : text)
        if (!QString("↑↓←→").contains(c)) return false;
    return true;
}

// The panel ends with this text when the sequence names a command, and with kPlainTail, which
// lacks the hint about Enter, when it names none.
const QString kTail = "(回车确认，ESC键/退格键/DEL键 删除命令)";
const QString kPlainTail = "(ESC键/退格键/DEL键 删除命令)";
const QString kCleared = "已清除命令，回车是暂停/播放";
const QString kUnknown = "未知的命令，已清除命令，回车是暂停/播放";

TEST_F(KeyHandlerTest, ArrowsEchoTheSequenceAndDeletionKeysTakeBackOneArrow)
{
    // idleTimer is the expected state of Timer4: stopped while arrows are pending, running once
    // the sequence is empty again.
    struct Case {
        std::vector<int> keys;
        QString panel;
        QString keyorder;
        bool idleTimer;
    };
    // The three deletion keys are each tried after arrows. Six Down and a Backspace leave five,
    // which is the exit command, so the panel names it again; five Up match no command and get the
    // plain tail. A further Esc on an empty sequence changes nothing.
    const Case cases[] = {
        {{U, U}, "箭头命令:↑↑ 【上一个段落...】 " + kTail, "↑↑", false},
        {{U, U, U}, "箭头命令:↑↑↑ 【上一个文件...】 " + kTail, "↑↑↑", false},
        {{U, U, U, U}, "箭头命令:↑↑↑↑ 【整理内存....】 " + kTail, "↑↑↑↑", false},
        {{U, U, U, U, U}, "箭头命令:↑↑↑↑↑ " + kPlainTail, "↑↑↑↑↑", false},
        {{U, U, U, U, U, Vk::Enter}, kUnknown, "", true},
        {{L, R, U, D, L, R, U, D, Vk::Enter}, kUnknown, "", true},
        {{D, D, D, D, D, D, Vk::Backspace}, "箭头命令:↓↓↓↓↓ [退出......] " + kTail, "↓↓↓↓↓", false},
        {{U, U, U, U, U, U, Vk::Delete}, "箭头命令:↑↑↑↑↑ " + kPlainTail, "↑↑↑↑↑", false},
        {{U, D, Vk::Esc}, "箭头命令:↑ [箭头命令说明..] " + kTail, "↑", false},
        {{U, D, Vk::Esc, Vk::Esc}, kCleared, "", true},
        {{U, D, Vk::Esc, Vk::Esc, Vk::Esc}, kCleared, "", true},
    };
    Form1& w = start();
    w.keyboardused->setChecked(true);
    for (const Case& c : cases) {
        // Replaces the text of the previous case, so that a case which writes nothing cannot pass
        // on an old message.
        w.showMessage("before");
        for (int key : c.keys) w.Form1_KeyDown(key);
        EXPECT_EQ(w.panelText("sbr1Msg2"), c.panel) << c.keyorder.toStdString();
        EXPECT_EQ(w.keyorder, c.keyorder);
        EXPECT_EQ(w.Timer4->isActive(), c.idleTimer) << c.keyorder.toStdString();
        // Cases that end with arrows pending would otherwise put them in front of the next case's
        // sequence.
        w.keyorder.clear();
    }
}

TEST_F(KeyHandlerTest, EnterShowsTheNameBeforeTheCommandRunsWithTheSequenceAlreadyEmpty)
{
    Form1& w = startPlayingWithKeyboard();
    QString panelDuringHelp, keyorderDuringHelp, helpText;
    // Runs while the help window is up, the one moment when the panel text and the emptied
    // sequence can be seen before the command returns. The cast holds because the command pressed
    // below, a single Up, opens a ShowText1.
    dialogs.inModal = [&](QDialog& viewer) {
        panelDuringHelp = w.panelText("sbr1Msg2");
        keyorderDuringHelp = w.keyorder;
        helpText = static_cast<ShowText1&>(viewer).Text1->toPlainText();
    };
    press({U, Vk::Enter});
    EXPECT_EQ(dialogs.modalRuns, 1);
    EXPECT_EQ(panelDuringHelp, "已执行箭头命令:箭头命令说明..");
    EXPECT_EQ(keyorderDuringHelp, "");
    EXPECT_TRUE(helpText.startsWith("箭头命令操作说明：\n"));
    EXPECT_TRUE(w.Timer4->isActive());

    // A command that writes its own message replaces the executed text.
    press({U, R, R, Vk::Enter});
    EXPECT_GT(player.rate, 1.0);
    EXPECT_EQ(w.panelText("sbr1Msg2"), "播放速度:103%");
}

TEST_F(KeyHandlerTest, EnterAloneIsPlayPauseAndLeavesTheRecognizerOutOfThePanel)
{
    Form1& w = startPlayingWithKeyboard();
    ASSERT_TRUE(player.playing);
    // With no arrows pending, Enter is not a confirmation: the panel must show the playback
    // message, neither an executed command nor an unknown one.
    press({Vk::Enter});
    EXPECT_FALSE(player.playing);
    EXPECT_FALSE(w.P2->isHidden());
    EXPECT_EQ(w.panelText("sbr1Msg2"), "播放暂停");
    press({Vk::Enter});
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(w.panelText("sbr1Msg2"), "播放继续");
}

TEST_F(KeyHandlerTest, DownFiveTimesEndsTheProgramThroughTheNormalShutDown)
{
    Form1& w = startPlayingWithKeyboard();
    // The window has to be visible first, or the check that it is gone would pass without any
    // shutdown.
    w.show();
    // Six Down less one by Backspace make the five of the exit command, so a corrected sequence
    // runs like one typed right.
    press({D, D, D, D, D, D, Vk::Backspace, Vk::Enter});
    EXPECT_FALSE(w.isVisible());
    // The settings file is written on the way out, with the keyboard mode as it stood.
    EXPECT_TRUE(readFile("system.txt").contains("keycontrol:True"));
}

TEST_F(KeyHandlerTest, InsertingASegmentRunsNothingOutsideATutorial)
{
    Form1& w = startPlayingWithKeyboard();
    // The command is recognised and named in the panel, but without a tutorial it asks nothing and
    // adds no segment.
    press({U, D, U, D, Vk::Enter});
    EXPECT_EQ(w.panelText("sbr1Msg2"), "已执行箭头命令:添加段落....");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(w.nowPlayNow.isEmpty());
}

TEST_F(KeyHandlerTest, InsertingASegmentAsksForTheTimePointInATutorial)
{
    Form1& w = startTutorial(recordsAt({"10"}), false, 3, 40);
    w.keyboardused->setChecked(true);
    // The question must quote the player's position at the moment of Enter, here 15.
    player.position = 15;
    press({U, D, U, D, Vk::Enter});
    // ASSERT rather than EXPECT, because the next line indexes the list.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].contains("您确定要添加段落点？(15)"));
}

TEST_F(KeyHandlerTest, ArrowsNeedTheModeAndAPendingSequenceSurvivesSwitchingIt)
{
    Form1& w = start();
    // With the mode off, Up is not recorded, so the Enter after it cannot open the help that the
    // sequence ↑ stands for.
    press({U, Vk::Enter, Vk::Esc});
    EXPECT_EQ(w.keyorder, "");
    EXPECT_EQ(dialogs.modalRuns, 0);

    w.keyboardused_Click();
    press({U});
    // Answers the question asked on switching off; without a yes the mode would stay on.
    dialogs.answers = {true};
    w.keyboardused_Click();
    EXPECT_FALSE(w.keyboardused->isChecked());
    // With the mode off, Down adds nothing and Backspace takes nothing back. The ↑ from before is
    // kept, and the Down pressed after switching on again makes it ↑↓.
    press({D, Vk::Backspace});
    EXPECT_EQ(w.keyorder, "↑");
    w.keyboardused_Click();
    press({D});
    EXPECT_EQ(w.keyorder, "↑↓");
}

TEST_F(KeyHandlerTest, KeyboardModeOnShowsItsHelpThenNormalPlacementAndOffAsksFirst)
{
    Form1& w = start();
    // Leaves normal placement first, so that the later return to it can be observed.
    w.win111_Click();
    // Both flags start opposite to what is expected, so the test also fails if the help window
    // never opens.
    bool checkedDuringHelp = false, normalDuringHelp = true;
    QString helpText;
    dialogs.inModal = [&](QDialog& viewer) {
        checkedDuringHelp = w.keyboardused->isChecked();
        normalDuringHelp = w.win222->isChecked();
        helpText = static_cast<ShowText1&>(viewer).Text1->toPlainText();
    };
    w.keyboardused->trigger();
    EXPECT_TRUE(checkedDuringHelp);
    // The placement returns to normal after the help has closed, not while it is open.
    EXPECT_FALSE(normalDuringHelp);
    EXPECT_TRUE(w.win222->isChecked());
    EXPECT_TRUE(helpText.startsWith("键盘控制格式：\n"));
    EXPECT_EQ(w.panelText("sbr1Msg2"),
              "键盘控制模式启动，要保障窗口是激活的，否则就点一下窗口标题栏。");

    // Ctrl+K asks before switching off; Cancel keeps the mode.
    dialogs.answers = {false, true};
    press({Vk::Ctrl, Vk::K});
    EXPECT_EQ(dialogs.shown, QStringList{"系统提示 ...|系统提示：您确定关闭键盘控制模式？"});
    EXPECT_EQ(dialogs.enterMeant,
              QList{UserDialogs::EnterMeans::Cancel});  // a remote cannot lose the mode by Enter
    EXPECT_TRUE(w.keyboardused->isChecked());
    // Ctrl was never released after the earlier press, so K alone is Ctrl+K again.
    press({Vk::K});
    EXPECT_FALSE(w.keyboardused->isChecked());
    EXPECT_EQ(w.panelText("sbr1Msg2"), "键盘控制模式已关闭");
    EXPECT_TRUE(w.Timer4->isActive());
    // Still the one help window from switching on: the questions are not counted here, and
    // switching off opens no help.
    EXPECT_EQ(dialogs.modalRuns, 1);
}

TEST_F(KeyHandlerTest, CtrlCombinationsFollowCtrlAsThisWindowSawIt)
{
    Form1& w = start();
    player.volumeLevel = 50;
    // Without Ctrl the digit is no command, so the volume stays. With Ctrl, 1 adds 5 and 2 takes 5
    // away.
    press({Vk::Digit1});
    EXPECT_EQ(player.volumeLevel, 50);
    press({Vk::Ctrl, Vk::Digit1});
    EXPECT_EQ(player.volumeLevel, 55);
    w.Form1_KeyUp(Vk::Ctrl);
    press({Vk::Digit1});
    EXPECT_EQ(player.volumeLevel, 55);

    // Released while another window was active: Ctrl stays held until a release arrives here.
    press({Vk::Ctrl});
    // Releasing another key must not count as releasing Ctrl, so the two presses that follow still
    // lower the volume, from 55 to 50 to 45.
    w.Form1_KeyUp(Vk::Digit2);
    press({Vk::Digit2, Vk::Digit2});
    EXPECT_EQ(player.volumeLevel, 45);
    w.Form1_KeyUp(Vk::Ctrl);
    press({Vk::Digit2});
    EXPECT_EQ(player.volumeLevel, 45);
}

TEST_F(KeyHandlerTest, CtrlLeftAndRightInKeyboardModeAddAnArrowAndStepFiles)
{
    for (const char* name : {"a.mp3", "b.mp3"}) writeFile(QString("music/") + name, "x");
    // Must be written before start(), which reads the folder, the file list and the keyboard mode
    // from it.
    writeFile("system.txt",
              ("openfoldpath=" + programDir()
               + "/music/\r\nallfilelist:|a.mp3|b.mp3|\r\n"
                 "keycontrol:True\r\n")
                  .toUtf8());
    Form1& w = start();
    ASSERT_TRUE(w.keyboardused->isChecked());
    // Both effects are wanted from one key: the arrow joins the sequence and the next file starts.
    // Ctrl stays held, so the plain Left below steps back to a.mp3 and adds its arrow too.
    press({Vk::Ctrl, R});
    EXPECT_EQ(w.keyorder, "→");
    EXPECT_TRUE(w.nowplayfile.endsWith("/b.mp3"));
    press({L});
    EXPECT_EQ(w.keyorder, "→←");
    EXPECT_TRUE(w.nowplayfile.endsWith("/a.mp3"));
}

// Outside keyboard-control mode the arrows seek as in every player, and the repeat engine takes
// the segment they land in; in the mode they stay the remote's arrows.
TEST_F(KeyHandlerTest, LeftAndRightSeekFiveSecondsOutsideKeyboardControl)
{
    Form1& w = startTutorial(recordsAt({"10", "20", "30"}), true, 3, 40);
    ASSERT_TRUE(real_input::showActive(w));
    // The points 10, 20 and 30 in 40 seconds of media give segments 0 to 3. From 12, Right lands
    // on 17, still in segment 1; from 17 it lands on 22, in segment 2. Left from 3 would be -2 and
    // stops at 0. Right from 36 would be 41, past the end, so position and message both stay.
    const struct {
        double from;
        Qt::Key key;
        double to;
        int segment;
        const char* message;
    } cases[] = {
        {12, Qt::Key_Right, 17, 1, "已跳后5秒"}, {17, Qt::Key_Right, 22, 2, "已跳后5秒"},
        {22, Qt::Key_Left, 17, 1, "已跳前5秒"},  {3, Qt::Key_Left, 0, 0, "已跳前5秒"},
        {36, Qt::Key_Right, 36, 3, "before"},  // the media would end: nothing moves
    };
    for (const auto& c : cases) {
        w.seekTo(c.from);
        // Makes the case that must write no message tell itself apart from the ones that do.
        w.showMessage("before");
        real_input::key(&w, c.key);
        EXPECT_EQ(player.position, c.to) << c.from;
        EXPECT_EQ(w.allnowline, c.segment) << c.from;
        EXPECT_EQ(w.panelText("sbr1Msg2"), c.message) << c.from;
    }
    // After the last case, at 36, the player is set to loop the segment from 30 to 40.
    EXPECT_EQ(player.loop, (FakePlayer::Loop{30, 40, 2}));

    w.keyboardused->setChecked(true);
    w.seekTo(12);
    // The same key with the mode on leaves the position at 12 and becomes an arrow of the
    // sequence.
    real_input::key(&w, Qt::Key_Right);
    EXPECT_EQ(player.position, 12);
    EXPECT_EQ(w.keyorder, "→");
}

TEST_F(KeyHandlerTest, SpaceIsPlayPauseDecidedByThePlayPicture)
{
    Form1& w = start(writeFile("a.wmv", "x"));
    // Each pass pauses and resumes, so the second mode starts from a playing file as the first
    // did.
    for (bool keyboardMode : {false, true}) {
        w.keyboardused->setChecked(keyboardMode);
        press({Vk::Space});
        EXPECT_FALSE(player.playing);
        EXPECT_FALSE(w.P2->isHidden());
        press({Vk::Space});
        EXPECT_TRUE(player.playing);
        EXPECT_TRUE(w.P2->isHidden());
    }
}

// Real key events, sent where the toolkit delivers them: the handler runs once, before the
// control they are meant for.
class KeyPreviewTest : public KeyHandlerTest {
protected:
    // sendEvent delivers at once to the given object, whatever has the focus, and does not take
    // ownership, so the event can live on the stack. The modifiers are those passed in, not the
    // real keyboard's, and must be given for each event that should carry Ctrl.
    void send(QObject* to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(to, &event);
    }
};

TEST_F(KeyPreviewTest, KeysForAChildReachTheHandlerOnce)
{
    Form1& w = start(writeFile("a.wmv", "x"));
    player.volumeLevel = 50;
    send(w.P1, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    send(w.P1, QEvent::KeyPress, Qt::Key_1, Qt::ControlModifier);
    // One step of 5 from 50. A handler run twice for the same key, once for the child and once for
    // its parent, would give 60.
    EXPECT_EQ(player.volumeLevel, 55);
    // The release goes to a different child than the press did, yet must clear the same flag.
    send(w.WindowsMediaPlayer1, QEvent::KeyRelease, Qt::Key_Control);
    EXPECT_FALSE(w.pressctrl);

    // Handled twice, Space would pause and resume, and the player would still be playing.
    send(w.WindowsMediaPlayer1, QEvent::KeyPress, Qt::Key_Space);
    EXPECT_FALSE(player.playing);

    // Not the window's: another window's keys.
    QWidget other;
    // Playback is paused here, so a Space wrongly taken from the other window would start it
    // again.
    send(&other, QEvent::KeyPress, Qt::Key_Space);
    EXPECT_FALSE(player.playing);
    w.keyboardused->setChecked(true);
    send(w.Label1, QEvent::KeyPress, Qt::Key_Down);
    EXPECT_EQ(w.keyorder, "↓");
}

// A menu bar left with the focus after Esc walks no menu, so every key is the window's.
TEST_F(KeyPreviewTest, AMenuBarThatIsNotWalkedTakesNoKey)
{
    Form1& w = startPlayingWithKeyboard();
    ASSERT_TRUE(real_input::showActive(w));
    // Gives the bar the focus without opening a menu, the state in which it could swallow Space
    // and the arrows.
    w.menuBar()->setFocus();
    real_input::key(&w, Qt::Key_Space);
    EXPECT_FALSE(player.playing);
    real_input::key(&w, Qt::Key_Down);
    real_input::key(&w, Qt::Key_Down);
    EXPECT_EQ(w.keyorder, "↓↓");
    real_input::key(&w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible()) << "Ctrl+Q ends the program";
}

// A menu opened by a click and closed with Esc leaves the menu bar with the focus; the next keys
// are the window's, and none of them opens the menu again.
TEST_F(KeyPreviewTest, AfterAMenuClosedWithEscTheKeysAreTheWindows)
{
    Form1& w = startPlayingWithKeyboard();
    ASSERT_TRUE(real_input::showActive(w));
    QMenuBar* bar = w.menuBar();
    // actionGeometry is relative to the menu bar, while the click goes to the native window, so
    // the point is mapped to the window first.
    const QPoint file = bar->actionGeometry(bar->actions().first()).center();
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, bar->mapTo(&w, file));
    // The popup does not have to be up when the click returns, and the Esc below needs it as its
    // target.
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }));

    real_input::key(&w, Qt::Key_Space);
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Space opened the menu again";
    real_input::key(&w, Qt::Key_Down);
    real_input::key(&w, Qt::Key_Down);
    EXPECT_EQ(w.keyorder, "↓↓");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // After a failed check, closes the menu so that it does not stay open into later tests.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// A key whose command opens a modal window goes on climbing to the window's parents once that
// window has closed; the keys pressed inside it must not make the handler take it again.
TEST_F(KeyPreviewTest, AKeyThatOpenedAModalWindowIsTakenOnce)
{
    Form1& w = start(writeFile("a.wmv", "x"));
    ASSERT_TRUE(real_input::showActive(w));
    // Shows the help window and closes it with Esc, so another key press passes through while the
    // Ctrl+K that opened it is still being delivered.
    dialogs.inModal = [](QDialog& viewer) {
        viewer.show();
        QTest::keyClick(&viewer, Qt::Key_Escape);
    };
    // Taken a second time, Ctrl+K would find the mode already on and ask to switch it off, which
    // dialogs.shown would record.
    real_input::key(&w, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(w.keyboardused->isChecked());
    EXPECT_EQ(dialogs.modalRuns, 1);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "no question to switch the mode off again";
}

// Ctrl counts as held only while it is: a release missed in another window is forgotten when
// this one is active again, or as soon as a key arrives without it.
TEST_F(KeyPreviewTest, CtrlFollowsTheRealKey)
{
    Form1& w = start(writeFile("a.wmv", "x"));
    w.show();
    player.volumeLevel = 50;
    send(w.P1, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    ASSERT_TRUE(w.pressctrl);
    QEvent activate(QEvent::WindowActivate);
    // Activation alone drops the held Ctrl; no key is needed for it.
    QApplication::sendEvent(&w, &activate);
    EXPECT_FALSE(w.pressctrl);

    send(w.P1, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    send(w.P1, QEvent::KeyPress, Qt::Key_1);  // Ctrl let go where this window did not see it
    EXPECT_EQ(player.volumeLevel, 50);
    EXPECT_FALSE(w.pressctrl);
    // Q without Ctrl must not end the program, which it would if the lost release still counted.
    send(w.P1, QEvent::KeyPress, Qt::Key_Q);
    EXPECT_TRUE(w.isVisible());
}

// Keys held down, keys while a question is asked, and a storm of keys from the handler's set
// leave the window answering: Ctrl+Q still ends it and the settings are written.
TEST_F(KeyPreviewTest, AKeyStormLeavesTheWindowAnswering)
{
    Form1& w = startPlayingWithKeyboard();
    ASSERT_TRUE(real_input::showActive(w));
    // Turns away each modal window the storm opens, so that the keys go on to the main window.
    dialogs.inModal = [](QDialog& modal) { modal.reject(); };
    const Qt::Key keys[] = {Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,
                            Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape,
                            Qt::Key_Space,  Qt::Key_1,         Qt::Key_2,      Qt::Key_P};
    // A fixed seed makes the same storm on each run, since the standard fixes this generator's
    // output; plain % is used because distributions may differ between libraries. Another seed,
    // another order of keys or one more call to random() gives another storm, which could contain
    // an exit command and fail the visibility check after the loop.
    std::mt19937 random(14);
    // Stops as soon as the window has closed, so no key goes to a window that is gone.
    for (int i = 0; i < 1000 && w.isVisible(); ++i) {
        const Qt::Key key = keys[random() % std::size(keys)];
        const bool ctrl = random() % 8 == 0;
        QTest::keyPress(w.windowHandle(), key, ctrl ? Qt::ControlModifier : Qt::NoModifier);
        if (random() % 4 == 0)  // held down: the toolkit repeats the press
            QTest::keyPress(w.windowHandle(), key, ctrl ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyRelease(w.windowHandle(), key, ctrl ? Qt::ControlModifier : Qt::NoModifier);
    }
    ASSERT_TRUE(w.isVisible()) << "this storm holds no exit command";
    // Removes the settings written earlier, so a file found at the end must come from this exit.
    QFile::remove(home.path() + "/system.txt");
    real_input::key(&w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(readFile("system.txt").isEmpty());
}

TEST_F(KeyPreviewTest, InFullScreenEscTakesBackAnArrowOrLeavesAndOtherKeysReachTheHandler)
{
    Form1& w = startPlayingWithKeyboard();
    w.show();
    w.fullscr_Click();
    ASSERT_TRUE(player.fullScreen);
    send(&w, QEvent::KeyPress, Qt::Key_Space);
    EXPECT_FALSE(player.playing);
    send(w.WindowsMediaPlayer1, QEvent::KeyPress, Qt::Key_Down);
    EXPECT_EQ(w.keyorder, "↓");
    // Esc serves the pending arrow first and stays in full screen; with the sequence empty, the
    // next Esc leaves.
    send(w.WindowsMediaPlayer1, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_TRUE(player.fullScreen);
    EXPECT_EQ(w.keyorder, "");
    send(w.WindowsMediaPlayer1, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_FALSE(player.fullScreen);

    // A sequence left pending while keyboard control was off is not the remote's: Esc leaves.
    send(w.WindowsMediaPlayer1, QEvent::KeyPress, Qt::Key_Down);
    w.keyboardused->setChecked(false);
    w.fullscr_Click();
    send(w.WindowsMediaPlayer1, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_FALSE(player.fullScreen);
    // Esc left full screen without touching the arrow, which stays pending for when the mode
    // returns.
    EXPECT_EQ(w.keyorder, "↓");
}

TEST_F(KeyHandlerTest, NoMenuShortcutTakesAKeyOfTheHandler)
{
    Form1& w = start();
    const QStringList handlerKeys{"Ctrl+1", "Ctrl+2",    "Ctrl+F",    "Ctrl+Q",     "Ctrl+P",
                                  "Ctrl+O", "Ctrl+K",    "Ctrl+Left", "Ctrl+Right", "Space",
                                  "Up",     "Down",      "Left",      "Right",      "Return",
                                  "Enter",  "Backspace", "Del",       "Esc"};
    // Qt would run a matching shortcut instead of passing the key on, so the handler would never
    // see it. Actions without a shortcut have an empty sequence and differ from every key listed.
    for (QAction* action : w.findChildren<QAction*>())
        for (const QString& key : handlerKeys)
            EXPECT_NE(action->shortcut(), QKeySequence(key)) << action->objectName().toStdString();
}

// Each key finds one command: no key of the table is taken twice, and a row that would take
// another's key is refused with the key and both commands named.
TEST(KeyBindings, NoKeyIsTakenTwiceAndAClashNamesTheKeyAndBothCommands)
{
    // Empty when no key is bound twice. The message below dereferences clash, but it is evaluated
    // only when the check fails.
    const auto clash = keyBoundTwice(kCommands);
    EXPECT_FALSE(clash) << clash->key.toStdString() << ": " << clash->first.toStdString() << ", "
                        << clash->second.toStdString();

    struct Case {
        Command row;
        std::function<void(CommandRow&)> change;
        QString key, first, second;
    };
    // The cases cross the kinds of binding: menu shortcut, Ctrl key, clicker key and arrow
    // sequence share one set of keys. A shortcut written "Ctrl+K" thus clashes with a ctrlKey of
    // K, and Space and Return clash with keys that play/pause and the arrow commands use.
    const Case cases[] = {
        {Command::goodspeed, [](CommandRow& row) { row.shortcut = "F4"; }, "F4", "partreplay",
         "goodspeed"},
        {Command::keyboardused, [](CommandRow& row) { row.ctrlKey = Qt::Key_1; }, "Ctrl+1",
         "valadd", "keyboardused"},
        // An accelerator would take the key handler's Ctrl+K before the handler saw it.
        {Command::alllist, [](CommandRow& row) { row.shortcut = "Ctrl+K"; }, "Ctrl+K", "alllist",
         "keyboardused"},
        {Command::editpart, [](CommandRow& row) { row.clicker = {Qt::Key_Space}; }, "Space",
         "editpart", "暂停/播放"},
        {Command::win111, [](CommandRow& row) { row.arrows.sequence = u"↓↓"; }, "↓↓", "nextmov",
         "win111"},
        {Command::seamlessrepeat, [](CommandRow& row) { row.shortcut = "Return"; }, "Return",
         "seamlessrepeat", "arrow commands"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so one change never reaches the next case or the real table.
        std::vector<CommandRow> rows(kCommands.begin(), kCommands.end());
        // The enumerator serves as the index, so the rows must stand in the order of Command.
        c.change(rows[std::size_t(c.row)]);
        const auto found = keyBoundTwice(rows);
        ASSERT_TRUE(found) << c.key.toStdString();
        EXPECT_EQ(found->key, c.key);
        EXPECT_EQ(found->first, c.first) << c.key.toStdString();
        EXPECT_EQ(found->second, c.second) << c.key.toStdString();
    }
}

// A menu item's arrow reminder is the sequence of the arrow command doing what the item does.
TEST_F(KeyHandlerTest, MenuArrowRemindersAreTheTableSequencesOfTheirCommands)
{
    QStringList expected{
        "openfold:打开文件夹　　↓→→→→",
        "gsdgosdfadg:播放媒体列表　↓→→→",
        "stopnum:停止    ←←←",
        "beforemov:上一段   ↑↑",
        "nextmov:下一段   ↓↓",
        "backsong:上一曲   ↑↑↑",
        "nextsong:下一曲   ↓↓↓",
        "val100:最大音量　　→→",
        "val000:最小音量　　←←",
        "dgsdgkk:窗口最大化　　←→",
        "fdgdfsdasa:窗口恢复　　←",
        "jjmode:去掉顶图　　↓",
        "sxsdfsd:清理电脑系统垃圾　　　　　↑↑↓↓",
        "efgdssd:极速重启您的电脑　　　　　↓↓↓↑",
        "sdfsdfsf:极速关闭您的电脑　　　　　↓↓↓↓",
        "qreadme:快捷键说明   　↑",
        "mirrorview:镜像画面　　→←",
        "countin:复读前倒数：关　　→↑",
        "speedladder:渐进速度：关　　→↓",
        "buildup:累加练习：关　　→→→",
    };
    Form1& w = start();
    QStringList reminders;
    for (QAction* item : w.findChildren<QAction*>()) {
        const QString caption = item->text();
        // Walks back from the end over the arrows. For "下一段   ↓↓", eight characters long, from
        // stops at 6 and mid(6) is "↓↓". A caption that does not end in an arrow leaves from at
        // its size and is skipped.
        qsizetype from = caption.size();
        while (from > 0 && arrowsOnly(caption.mid(from - 1, 1))) --from;
        if (from == caption.size()) continue;
        EXPECT_TRUE(findArrowCommand(w.keyorderlist, caption.mid(from))) << caption.toStdString();
        reminders << item->objectName() + ":" + caption;
    }
    // findChildren does not follow the order of the list above, so both are sorted; comparing
    // whole lists then shows missing reminders as well as extra ones.
    reminders.sort();
    expected.sort();
    EXPECT_EQ(reminders, expected);
}

}  // namespace
