// Form1 bodies: the system-tool commands.
#include "app/main_window.h"
#include "app/user_dialogs.h"
#include "web_tools/desktop_shell.h"
#include "web_tools/power_countdown.h"
#include "web_tools/shell_targets.h"

void Form1::startTool(const QString& fileName, ToolWindow window)
{
    const QString path = programDir + "/" + fileName;
    // A missing tool file is not worth a word: the command's message has said what it could.
    if (isStartableTool(path)) shell.startTool(path, window);
}

void Form1::sdfasdffs_Click()
{
    showMessage(tr("内存释放程序已在后台执行"));
    startTool("trimram.bat", ToolWindow::Hidden);
}

void Form1::sxsdfsd_Click()
{
    startTool("sweepjunk.bat", ToolWindow::Shown);
    win222_Click();
}

// Only a countdown that runs out leaves; the settings are written then, since the computer
// ends the program without a normal close.
void Form1::confirmThenLeave(const QString& question, const QString& action, const QString& message,
                             const QString& fileName)
{
    if (!dialogs.confirm(tr("系统提示 ..."), question, UserDialogs::EnterMeans::Cancel)) return;
    PowerCountdown waiting(action, countdownStep, this);
    dialogs.runModal(waiting);
    if (waiting.result() != QDialog::Accepted) {
        showMessage(tr("已取消") + action);
        return;
    }
    keepWhereLearnerIs(false);
    writeSettings();
    writePracticeIni();
    showMessage(message);
    startTool(fileName, ToolWindow::Hidden);
}

void Form1::efgdssd_Click()
{
    confirmThenLeave(tr("系统提示：您确定要重新启动电脑？"), tr("重启电脑"),
                     tr("您的系统几秒后就要重启了"), "rebootnow.exe");
}

void Form1::sdfsdfsf_Click()
{
    confirmThenLeave(tr("系统提示：您确定要关闭电脑？"), tr("关闭电脑"),
                     tr("几秒后您的系统就要关闭了"), "poweroffnow.exe");
}

void Form1::fgsdfaf_Click()
{
    startTool("trayflip.exe", ToolWindow::Shown);
    showMessage(tr("光驱弹出/恢复"));
}
