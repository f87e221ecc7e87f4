// A real drop on the real window: the program's window on the real player, on the display it
// is given (the drop test runs it under a virtual one). A media file is dragged over the
// window and dropped; the probe passes when the window shows the drop target while dragging
// and the dropped file then plays. Pictures of both moments are saved for a person to look at.
//
//   drop_probe <media file> <dragging.png> <playing.png>
#include <QApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>

#include "app/main_window.h"
#include "playback/mpv_player.h"
#include "scripted_dialogs.h"
#include "wait_until.h"

#include "window_probe.h"

using namespace window_probe;

namespace {

// Lets the window paint what it shows now, then saves the screen's picture of it.
bool savePicture(Form1& window, const QString& path)
{
    settle(500);
    return window.screen()->grabWindow(window.winId()).save(path);
}

int fail(const char* what)
{
    std::printf("FAIL: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!calledAsUsageSays(argc, "drop_probe <media file> <dragging.png> <playing.png>")) return 2;
    ProbeApplication app(argc, argv);
    const QString media = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();

    QTemporaryDir programDir;
    MpvPlayer player(false);
    if (!programDir.isValid() || !player.isValid()) return fail("no program folder or player");
    ScriptedDialogs dialogs;
    RecordingShell shell;
    Form1 window(player, dialogs, shell, programDir.path());
    window.startUp(QString(), 1920 * 15);
    window.show();
    if (!waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); },
                   2 * kPatience))
        return fail("the window never showed");

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(media)});
    const QPoint over = window.WindowsMediaPlayer1->geometry().center();
    QDragEnterEvent enter(over, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDragMoveEvent move(over + QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    const auto* target = window.findChild<QLabel*>("dropTarget");
    if (!enter.isAccepted() || !move.isAccepted() || !target || !target->isVisible())
        return fail("the drag was not taken or no drop target showed");
    if (!savePicture(window, QString::fromLocal8Bit(argv[2])))
        return fail("cannot save the picture of the drag");
    std::printf("dragging: drop target shown, \"%s\"\n", qPrintable(target->text()));

    QDropEvent drop(over + QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    if (!drop.isAccepted() || drop.dropAction() != Qt::CopyAction)
        return fail("the drop was not taken as a copy");
    if (!waitUntil([&] { return player.url() == media && player.currentPosition() > 2.0; },
                   2 * kPatience))
        return fail("the dropped file did not play");
    if (target->isVisible() || window.windowTitle() != QFileInfo(media).fileName())
        return fail("the window does not show the dropped file");
    if (!savePicture(window, QString::fromLocal8Bit(argv[3])))
        return fail("cannot save the picture of the playing file");
    std::printf("dropped: \"%s\" plays, at %.1f s\n", qPrintable(window.windowTitle()),
                player.currentPosition());
    return 0;
}
