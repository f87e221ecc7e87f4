#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QStandardPaths>

#include <QDBusConnection>

#include <clocale>
#include <cstdio>
#include <malloc.h>

#include "app/command_line.h"
#include "app/instance_handover.h"
#include "app/instance_lock.h"
#include "app/main_window.h"
#include "app/message_box_dialogs.h"
#include "app/practice_ini.h"
#include "app/program_directory.h"
#include "app/program_version.h"
#include "app/termination_signals.h"
#include "app/twips.h"
#include "app/ui_language.h"
#include "playback/mpv_player.h"
#include "remote/gamepads.h"
#include "remote/mpris_service.h"
#include "remote/remotes_help.h"
#include "web_tools/system_desktop_shell.h"

namespace {

// The toolkit's own texts follow the program's language.
void installTexts(QCoreApplication& app, LanguageChoice choice)
{
    if (!speaksEnglish(choice, QLocale::system().name()) || !installEnglishTexts(app))
        installChineseToolkitTexts(app);
}

LanguageChoice storedLanguage(const QString& programDir)
{
    PracticeIni ini;
    ini.read(programDir);
    return languageChoiceFromStored(ini.value(kLanguageGroup, kLanguageKey));
}

// --help and --version print without a window, so they work where there is no display; so
// does the usage after an unknown option, which goes to standard error and ends with 2.
int printStartInfo(StartRequest request, const QStringList& given)
{
    int argc = 1;
    char name[] = "movrepet";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // Resolving the program directory could make one, so this follows the system's language.
    installTexts(app, LanguageChoice::System);
    if (request == StartRequest::UnknownOption) {
        std::fputs(unknownOptionText(given).toLocal8Bit().constData(), stderr);
        return 2;
    }
    const QString text = request == StartRequest::Help
        ? helpText() + "\n" + remotesHelpText()
        : versionText(programVersion(), MpvPlayer(true).versionInfo());
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Each of mpv's many decoder threads would get a heap arena of its own, where what a
    // finished one freed stays with the process: every time the seamless repeat opens its
    // timeline, some 20 MiB more. Two arenas, trimmed after each opening, hold it level with
    // the single-decoder loop.
    mallopt(M_ARENA_MAX, 2);
    QStringList given;
    for (int i = 1; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
    if (const StartRequest request = startRequest(given); request != StartRequest::Play)
        return printStartInfo(request, given);

    QApplication app(argc, argv);
    QApplication::setApplicationName("movrepet");
    // Lets the desktop match the window to the installed movrepet.desktop and its icon.
    QApplication::setDesktopFileName("movrepet");
    // libmpv refuses to start unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");

    const QString programDir =
        resolveProgramDirectory(QApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                QApplication::applicationDirPath() + "/" MOVREPET_INSTALLED_DATA);
    installTexts(app, storedLanguage(programDir));

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const QString commandLine = commandLineText(arguments);
    const QString handOverName = handOverServerName(
        programDir, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));

    // A second instance ends at once and silently; a lock left by a crash or broken by a power
    // cut is taken over.
    const QString lockPath = programDir + "/movrepet.lock";
    InstanceLock instanceLock(lockPath);
    InstanceLock::State lock = instanceLock.acquire();
    // Its file, or only the wish to see the window, goes to the running instance. A holder that
    // does not answer on this folder's socket is no instance of this folder: its lock is taken
    // over. Twice at most, for a lock that another start took over meanwhile.
    for (int round = 0; round < 2 && lock == InstanceLock::State::HeldByAnother; ++round) {
        if (handOver(handOverName, handedOverPath(commandLine, QDir::currentPath()))) return 0;
        lock = instanceLock.takeOver();
    }
    if (lock == InstanceLock::State::HeldByAnother) return 0;
    HandOverServer handOverServer(handOverName, lock == InstanceLock::State::Taken);

    MpvPlayer player(false);
    if (!player.isValid()) {
        QString why = QCoreApplication::translate(
            "Main", "系统提示：无法启动 mpv 媒体播放器组件，程序无法运行。");
        if (!player.refusedOption().isEmpty())
            why += QCoreApplication::translate("Main", "\nmpv 不接受选项 ") + player.refusedOption()
                + QCoreApplication::translate("Main", "，没有它播放器不能安全运行。");
        QMessageBox::critical(nullptr, QCoreApplication::translate("Main", "系统提示 ..."), why);
        return 1;
    }
    MessageBoxDialogs dialogs;
    SystemDesktopShell shell;
    Form1 window(player, dialogs, shell, programDir);
    dialogs.setOwner(&window);

    QObject::connect(&handOverServer, &HandOverServer::handedOver, &window, &Form1::openHandedOver);

    const int screenWidth = pixelsToTwips(QApplication::primaryScreen()->geometry().width());
    window.startUp(commandLine, screenWidth);
    if (lock == InstanceLock::State::Unavailable)
        window.showMessage(instanceLockUnavailableMessage(lockPath));
    window.show();

    // Logout, shut-down, kill, Ctrl+C and a closed terminal end the program by its own close,
    // which writes system.txt and practice.ini. Leaving every event loop first also ends a
    // modal window that is open, and any message box the close would show.
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, &window, [&window] {
        QCoreApplication::exit(0);
        window.closeUnattended();
    });
    // The session manager saves first and may end the program later without a close.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.saveUnattended(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&window] {
        if (window.isVisible()) window.closeUnattended();
    });
    MprisService mpris(window, QDBusConnection::sessionBus());
    Gamepads gamepads(window, programDir + "/gamepad.ini");
    return QApplication::exec();
}
