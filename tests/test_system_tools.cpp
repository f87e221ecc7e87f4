/*
 * Runs the window's system commands on a shell that records which tools it was asked to start.
 * Restart and shut-down first ask a question, then run a modal countdown, then write the settings,
 * and only then hand their tool to the shell; the other commands ask nothing. The shell takes a
 * snapshot of the window at each handover, which is how the tests check the order of these steps.
 * Since one test may need several windows, the fixture builds a new window and player on request.
 * The last tests use the countdown alone and then real message boxes with real key events.
 */
#include "form1_fixture.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QThread>

#include "app/message_box_dialogs.h"
#include "real_input.h"
#include "web_tools/power_countdown.h"

#include "input/key_codes.h"
#include "web_tools/system_desktop_shell.h"

namespace {

// What the window looked like at the moment it handed a tool file over.
struct ToolStart {
    QString panel;
    bool windowNormal;
    // Read from disk, so it tells whether the settings had already been written when the tool was
    // started.
    QByteArray settings;
};

class WatchingShell : public RecordingShell {
public:
    // Must be set before any tool is started: calling an empty std::function throws.
    std::function<ToolStart()> look;
    QList<ToolStart> starts;
    void startTool(const QString& path, ToolWindow window) override
    {
        // Taken inside the window's call, so it catches the state in the middle of a command,
        // before any lines that follow the start have run.
        starts << look();
        RecordingShell::startTool(path, window);
    }
};

// Each case starts a window of its own, on a player of its own.
class SystemToolsTest : public Form1Test {
protected:
    WatchingShell watching;
    std::unique_ptr<FakePlayer> freshPlayer;

    // The window is held by the base fixture, whose members are destroyed after those of this
    // class. Without the reset it would outlive the player and the shell it was built on.
    void TearDown() override { form.reset(); }

    Form1& startWatched(const QString& commandLine = QString())
    {
        // The old window has to go before the next line destroys the player it uses.
        form.reset();
        freshPlayer = std::make_unique<FakePlayer>();
        // Only the shell's records are emptied here. dialogs.shown keeps its entries, so a test
        // that compares them clears it itself.
        watching.starts.clear();
        watching.tools.clear();
        form = std::make_unique<Form1>(*freshPlayer, dialogs, watching, programDir());
        // Reads form when it is called, not now, so it describes whichever window is in place when
        // a tool starts.
        watching.look = [this] {
            return ToolStart{form->panelText("sbr1Msg2"), form->win222->isChecked(),
                             readFile("system.txt")};
        };
        form->startUp(commandLine, 1920 * 15);
        // The restart and shut-down countdowns run out at once.
        form->countdownStep = std::chrono::milliseconds(1);
        // Runs the countdown's own event loop. Nothing sends it a key here, so the count goes to
        // its end and the command carries on.
        dialogs.inModal = [](QDialog& countdown) { countdown.exec(); };
        // Leaves win222 unticked, so that a tick seen later comes from the command under test.
        form->win111->trigger();
        // Set last, as a marker: a panel that still reads "before" means the command showed no
        // message.
        form->setMessageText("before");
        return *form;
    }

    // Without the owner's execute permission the file exists but cannot be run, which is the
    // second case of the test for missing tools.
    QString makeTool(const QString& name, bool executable)
    {
        const QString path = writeFile(name, "#!/bin/sh\n");
        QFile::setPermissions(path,
                              executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                         : QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
};

struct ToolCase {
    QAction* Form1::*item;
    const char* tool;
    ToolWindow window;
    const char* question;  // "" when the command asks nothing
    const char* message;   // "" when it shows none
    bool messageFirst;     // shown before the tool starts
    // Whether win222 is ticked once the command has finished. When the tool starts it is still
    // unticked in every row.
    bool windowNormalAfter;
};

// The rows with a question are the restart and shut-down commands, and another test picks them by
// that field. A new row with a question must therefore save the settings too.
const ToolCase toolCases[] = {
    {&Form1::sdfasdffs, "trimram.bat", ToolWindow::Hidden, "", "内存释放程序已在后台执行", true,
     false},
    {&Form1::sxsdfsd, "sweepjunk.bat", ToolWindow::Shown, "", "", false, true},
    {&Form1::efgdssd, "rebootnow.exe", ToolWindow::Hidden, "系统提示：您确定要重新启动电脑？",
     "您的系统几秒后就要重启了", true, false},
    {&Form1::sdfsdfsf, "poweroffnow.exe", ToolWindow::Hidden, "系统提示：您确定要关闭电脑？",
     "几秒后您的系统就要关闭了", true, false},
    {&Form1::fgsdfaf, "trayflip.exe", ToolWindow::Shown, "", "光驱弹出/恢复", false, false},
};

TEST_F(SystemToolsTest, EachToolStartsByItsPathInTheDesignedOrder)
{
    for (const ToolCase& c : toolCases) {
        SCOPED_TRACE(c.tool);
        const QString tool = makeTool(c.tool, true);
        Form1& w = startWatched();
        dialogs.shown.clear();
        dialogs.enterMeant.clear();
        // One yes is queued for every row; a row that asks nothing leaves it unused.
        dialogs.answers = {true};
        (w.*c.item)->trigger();

        EXPECT_EQ(dialogs.shown,
                  *c.question ? QStringList{QString("系统提示 ...|") + c.question} : QStringList());
        // Enter alone never restarts or shuts down the computer.
        if (*c.question) {
            EXPECT_EQ(dialogs.enterMeant, QList{UserDialogs::EnterMeans::Cancel});
        }
        EXPECT_EQ(watching.tools, (QList<std::pair<QString, ToolWindow>>{{tool, c.window}}));
        ASSERT_EQ(watching.starts.size(), 1);
        const ToolStart& started = watching.starts[0];
        const QString after = *c.message ? QString(c.message) : QString("before");
        // For trimram.bat the message is already up at the start of the tool. For trayflip.exe the
        // panel still reads "before" then, and the message follows. sweepjunk.bat has no message,
        // so both checks expect "before".
        EXPECT_EQ(started.panel, c.messageFirst ? after : "before");
        EXPECT_EQ(w.panelText("sbr1Msg2"), after);
        EXPECT_FALSE(started.windowNormal);
        EXPECT_EQ(w.win222->isChecked(), c.windowNormalAfter);
    }
}

TEST_F(SystemToolsTest, AMissingOrUnrunnableToolStartsNothingAndTheMessageStillShows)
{
    for (const ToolCase& c : toolCases) {
        SCOPED_TRACE(c.tool);
        Form1& w = startWatched();
        // The first pass has no file at all, the second has one without execute permission, and
        // both must end alike. The answer and the marker text are set again each time, because the
        // first pass may have used them up.
        for (bool present : {false, true}) {
            if (present) makeTool(c.tool, false);
            dialogs.shown.clear();
            dialogs.answers = {true};
            w.setMessageText("before");
            (w.*c.item)->trigger();
            EXPECT_TRUE(watching.starts.isEmpty());
            EXPECT_EQ(dialogs.shown.size(), *c.question ? 1 : 0);  // no word about the tool
            EXPECT_EQ(w.panelText("sbr1Msg2"), *c.message ? QString(c.message) : "before");
        }
    }
}

TEST_F(SystemToolsTest, RestartAndShutDownWriteTheSettingsAsAtCloseBeforeTheToolStarts)
{
    const QByteArray stored = "vol:35\r\nplayspeed:0.5\r\nreplaymode:False\r\nrepnumber:20\r\n"
                              "keycontrol:True\r\nguangaoWord:&x=1\r\nopenfoldpath=\r\n"
                              "allfilelist:\r\n";
    for (const ToolCase& c : toolCases) {
        if (!*c.question) continue;
        SCOPED_TRACE(c.tool);
        makeTool(c.tool, true);
        writeFile("system.txt", stored);
        Form1& w = startWatched(writeFile("music/song.mp3", "audio"));
        // Differs from the stored 35, so the file itself shows whether the running values were
        // saved.
        w.volum = 60;

        // Cancel: nothing written, nothing started, nothing said.
        dialogs.answers = {false};
        (w.*c.item)->trigger();
        EXPECT_EQ(readFile("system.txt"), stored);
        EXPECT_TRUE(watching.starts.isEmpty());
        EXPECT_EQ(w.panelText("sbr1Msg2"), "before");

        dialogs.answers = {true};
        (w.*c.item)->trigger();
        ASSERT_EQ(watching.starts.size(), 1);
        // The settings must be on disk by now, because a restart may end the player before it gets
        // to close normally.
        const QByteArray atStart = watching.starts[0].settings;
        EXPECT_TRUE(atStart.startsWith("vol:60\r\n"));
        // Closing the window writes the settings as well. Equal bytes show that the command saved
        // the same content as a normal close.
        w.close();
        EXPECT_EQ(readFile("system.txt"), atStart);
    }
}

// The test programs link the real shell too; it must never run a file from here.
TEST_F(SystemToolsTest, TheRealShellStartsNoToolOutsideThePlayer)
{
    const QString marker = programDir() + "/ran";
    // A complete script that its owner may execute, so if the shell did start it, the marker file
    // would appear.
    const QString tool = writeFile("tool.sh", ("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);
    SystemDesktopShell().startTool(tool, ToolWindow::Hidden);
    // A started process would need a moment to create the marker. Checked at once, the test could
    // pass although the script was running.
    QThread::msleep(500);
    EXPECT_FALSE(QFile::exists(marker));
}

}  // namespace

namespace {

// The arrow commands for the tools run the same commands as their menu items.
TEST_F(SystemToolsTest, ArrowCommandsBehaveLikeTheMenuItems)
{
    struct Case {
        std::initializer_list<int> arrows;
        QAction* Form1::*item;
        const char* tool;
    } cases[] = {
        {{Vk::Up, Vk::Up, Vk::Up, Vk::Up}, &Form1::sdfasdffs, "trimram.bat"},
        {{Vk::Up, Vk::Up, Vk::Down, Vk::Down}, &Form1::sxsdfsd, "sweepjunk.bat"},
        {{Vk::Down, Vk::Down, Vk::Down, Vk::Up}, &Form1::efgdssd, "rebootnow.exe"},
        {{Vk::Down, Vk::Down, Vk::Down, Vk::Down}, &Form1::sdfsdfsf, "poweroffnow.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        const QString tool = makeTool(c.tool, true);

        dialogs.answers = {true};
        Form1& byMenu = startWatched();
        (byMenu.*c.item)->trigger();
        // Copied, because the next startWatched() empties the shell's list. The menu run is the
        // yardstick for the run by arrows.
        const auto menuTools = watching.tools;
        const QStringList menuShown = dialogs.shown;

        dialogs.shown.clear();
        dialogs.answers = {true};
        Form1& byArrows = startWatched();
        byArrows.keyboardused->setChecked(true);
        for (int arrow : c.arrows) byArrows.Form1_KeyDown(arrow);
        // The four arrows only collect the command; Enter is what sends it.
        byArrows.Form1_KeyDown(Vk::Enter);

        EXPECT_EQ(watching.tools, menuTools);
        // Two empty lists would also compare equal, so the count makes sure that a tool was
        // started at all.
        ASSERT_EQ(watching.tools.size(), 1);
        EXPECT_EQ(watching.tools[0].first, tool);
        EXPECT_EQ(dialogs.shown, menuShown);
        // The next case begins with its menu run, which would otherwise still list this case's
        // question.
        dialogs.shown.clear();
    }
}

}  // namespace

namespace {

// After the question, a countdown: any key, a click or closing its window keeps the computer
// running and the settings unwritten. Only a count that runs out goes on.
TEST_F(SystemToolsTest, TheCountdownCancelsOnAnyKeyClickOrClose)
{
    const struct {
        const char* name;
        std::function<void(QDialog&)> act;
        // True when the input must not cancel: the count then runs out, the settings are written
        // and the tool starts.
        bool leaves;
    } inputs[] = {
        {"Down", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Down); }, false},
        {"Up", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Up); }, false},
        {"Enter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, false},
        {"Esc", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
        {"Space", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Space); }, false},
        {"a remote's volume key", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_VolumeUp); }, false},
        {"click", [](QDialog& d) { QTest::mouseClick(&d, Qt::LeftButton); }, false},
        {"click on the text",
         [](QDialog& d) {
             // The text is a widget of its own inside the window, so a click on it takes a
             // different path from a click on the window and must cancel as well.
             QTest::mouseClick(static_cast<PowerCountdown&>(d).text(), Qt::LeftButton);
         },
         false},
        {"close", [](QDialog& d) { d.close(); }, false},
        // The Enter that answered the question is let go in the countdown's window.
        {"a release alone", [](QDialog& d) { QTest::keyRelease(&d, Qt::Key_Return); }, true},
        {"nothing", [](QDialog&) {}, true},
    };
    const struct {
        QAction* Form1::*item;
        const char* tool;
        const char* action;
    } commands[] = {{&Form1::sdfsdfsf, "poweroffnow.exe", "关闭电脑"},
                    {&Form1::efgdssd, "rebootnow.exe", "重启电脑"}};
    for (const auto& command : commands) {
        makeTool(command.tool, true);
        for (const auto& input : inputs) {
            SCOPED_TRACE(std::string(command.tool) + ", " + input.name);
            Form1& w = startWatched();
            // The count has ten steps. At 1 ms they are over almost at once; at 2000 ms they take
            // 20 seconds, so an input that should cancel cannot be overtaken by the end of the
            // count.
            w.countdownStep = std::chrono::milliseconds(input.leaves ? 1 : 2000);
            // Clears away any earlier file, so that one found afterwards was written by this
            // command.
            QFile::remove(home.path() + "/system.txt");
            QStringList shown;
            dialogs.answers = {true};
            dialogs.inModal = [&](QDialog& countdown) {
                countdown.show();
                shown << static_cast<PowerCountdown&>(countdown).text()->text();
                input.act(countdown);
                // An input that cancels has already closed the window, and exec() would show it
                // again and wait once more.
                if (countdown.isVisible()) countdown.exec();
            };
            (w.*command.item)->trigger();
            EXPECT_EQ(shown,
                      QStringList{QString("将在 10 秒后%1（按任意键取消）").arg(command.action)});
            EXPECT_EQ(watching.tools.size(), input.leaves ? 1 : 0);
            EXPECT_EQ(QFile::exists(home.path() + "/system.txt"), input.leaves);
            if (!input.leaves) {
                EXPECT_EQ(w.panelText("sbr1Msg2"), QString("已取消") + command.action);
            }
        }
    }
}

TEST(PowerCountdown, CountsTheSecondsDown)
{
    // A widget needs an application object, and this test has no fixture that would create one.
    testApplication();
    // Each second lasts long enough that the look below sees it even on a loaded machine.
    PowerCountdown countdown("关闭电脑", std::chrono::milliseconds(250));
    QStringList seen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const QString text = countdown.text()->text();
        // The timer looks far more often than the text changes, so a text is kept only when it
        // differs from the last one.
        if (seen.isEmpty() || seen.last() != text) seen << text;
    });
    look.start(1);
    EXPECT_EQ(countdown.exec(), QDialog::Accepted);
    // Ten texts, from 10 down to 1: the window accepts when the last second is over and never
    // shows 0.
    ASSERT_EQ(seen.size(), 10);
    EXPECT_EQ(seen.first(), "将在 10 秒后关闭电脑（按任意键取消）");
    EXPECT_EQ(seen.last(), "将在 1 秒后关闭电脑（按任意键取消）");
}

// As a remote sends them: the exit command one ↓ short is the shut-down command, and in its
// question ↓ moves to OK and Enter takes it. The countdown is what is left to save the
// computer, and one more ↓ does.
TEST_F(SystemToolsTest, ARemoteThatSlipsOntoOkIsCaughtByTheCountdown)
{
    ASSERT_TRUE(installChineseToolkitTexts(testApplication()));
    const QString tool = makeTool("poweroffnow.exe", true);
    for (bool cancelInCountdown : {true, false}) {
        SCOPED_TRACE(cancelInCountdown ? "↓ in the countdown" : "the countdown runs out");
        form.reset();
        freshPlayer = std::make_unique<FakePlayer>();
        watching.tools.clear();
        // The snapshot is not used here, but the shell calls look at every start, so it still has
        // to be set.
        watching.look = [] { return ToolStart{}; };
        MessageBoxDialogs boxes;
        form = std::make_unique<Form1>(*freshPlayer, boxes, watching, programDir());
        boxes.setOwner(form.get());
        form->startUp(QString(), 1920 * 15);
        // At 50 ms a step the whole count lasts about half a second, long enough for the 5 ms
        // timer below to see the window before it closes.
        form->countdownStep = std::chrono::milliseconds(cancelInCountdown ? 2000 : 50);
        form->keyboardused->setChecked(true);
        QFile::remove(home.path() + "/system.txt");
        ASSERT_TRUE(real_input::showActive(*form));

        QStringList seen;
        // A timer plays the remote, because each modal window holds up the code below in an event
        // loop of its own, where timers still fire.
        QTimer remote;
        QObject::connect(&remote, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QWidget* focused = QApplication::focusWidget();
            // Keys go where the focus is, once the new window has it.
            if (!modal || !focused || (focused != modal && !modal->isAncestorOf(focused))) return;
            // The same kind of window as last time has already had its keys, so each one is
            // answered once.
            if (!seen.isEmpty() && seen.last() == modal->metaObject()->className()) return;
            seen << modal->metaObject()->className();
            if (qobject_cast<QMessageBox*>(modal)) {
                QTest::keyClick(focused, Qt::Key_Down);
                // The focus is asked for again, because ↓ has just moved it to another button and
                // Enter must go there.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else if (cancelInCountdown) {
                QTest::keyClick(focused, Qt::Key_Down);
            }
        });
        remote.start(5);
        for (int i = 0; i < 4; ++i) real_input::key(form.get(), Qt::Key_Down);
        real_input::key(form.get(), Qt::Key_Return);
        remote.stop();

        EXPECT_EQ(seen, (QStringList{"QMessageBox", "PowerCountdown"}));
        EXPECT_EQ(watching.tools.size(), cancelInCountdown ? 0 : 1);
        EXPECT_EQ(QFile::exists(home.path() + "/system.txt"), !cancelInCountdown);
        // The window was built on boxes, which ends with this pass of the loop, so the window has
        // to go first.
        form.reset();
    }
}

}  // namespace
