#include <QApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

#include <QDBusConnection>

#include <clocale>
#include <cstdio>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/message_box_dialogs.h"
#include "app/program_directory.h"
#include "app/twips.h"
#include "playback/mpv_player.h"
#include "remote/gamepads.h"
#include "remote/mpris_service.h"
#include "remote/remotes_help.h"
#include "web_tools/system_desktop_shell.h"

int main(int argc, char* argv[])
{
    // Before the window system is asked for anything, so the help prints without a display.
    QStringList given;
    for (int i = 1; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
    if (asksForHelp(given)) {
        std::fputs(remotesHelpText().toLocal8Bit().constData(), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    installChineseToolkitTexts(app);
    QApplication::setApplicationName("movrepet");
    // Lets the desktop match the window to the installed movrepet.desktop and its icon.
    QApplication::setDesktopFileName("movrepet");
    // libmpv refuses to start unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");

    const QString programDir = resolveProgramDirectory(
        QApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        QApplication::applicationDirPath() + "/" MOVREPET_INSTALLED_DATA);

    // A second instance ends at once and silently; a lock left by a crash is taken over.
    QLockFile instanceLock(programDir + "/movrepet.lock");
    instanceLock.setStaleLockTime(0);
    if (!instanceLock.tryLock(0)) return 0;

    MpvPlayer player(false);
    if (!player.isValid()) {
        QMessageBox::critical(nullptr, "系统提示 ...",
                              "系统提示：无法启动 mpv 媒体播放器组件，程序无法运行。");
        return 1;
    }
    MessageBoxDialogs dialogs;
    SystemDesktopShell shell;
    Form1 window(player, dialogs, shell, programDir);
    dialogs.setOwner(&window);

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const int screenWidth = pixelsToTwips(QApplication::primaryScreen()->geometry().width());
    window.startUp(commandLineText(arguments), screenWidth);
    window.show();
    MprisService mpris(window, QDBusConnection::sessionBus());
    Gamepads gamepads(window, programDir + "/gamepad.ini");
    return QApplication::exec();
}
