// Making a tutorial of a learner's own video, the way a learner does it: real X input from
// xdotool on the real window, the real player, message boxes and progress dialog, with a window
// manager. An MP4 becomes a tutorial through the 文件 menu, two points are inserted with
// Shift+Insert and Enter, and the segment they mark repeats; the annotation file is GBK with
// CR LF. Then a 4 GB video on a file system without links: its copy shows its progress and its
// Cancel button ends it, leaving nothing in the tutorial folder.
//
//   make_tutorial_probe <clip.mp4> <clip.ts> <progress picture.png>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>

#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/mpv_player.h"
#include "wait_until.h"

#include "window_probe.h"

using namespace window_probe;

namespace {

QString clickAt(const QWidget* widget, QPoint inside)
{
    const QPoint p = widget->mapToGlobal(inside);
    return QString("xdotool mousemove %1 %2 click 1").arg(p.x()).arg(p.y());
}

// 文件 -> 把当前视频做成教程, by mouse.
bool chooseMakeTutorial(Form1& w)
{
    xdotool(clickAt(w.menuBar(), w.menuBar()->actionGeometry(w.filem->menuAction()).center()));
    if (!waitUntil([&] { return w.filem->isVisible(); }, kPatience)) return false;
    settle(300);
    xdotool(clickAt(w.filem, w.filem->actionGeometry(w.maketutorial).center()));
    return waitUntil([&] { return !w.filem->isVisible(); }, kPatience);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every line ends in CR LF, every record holds "┇" in GBK (A9 AB), and the file ends with an
// empty line.
bool gbkWithCrLf(const QByteArray& bytes, int records)
{
    if (!bytes.endsWith("\r\n\r\n") || bytes.count('\n') != bytes.count("\r\n")) return false;
    return bytes.count("\xA9\xAB") == records && !bytes.contains("\xE2\x94\x87");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!calledAsUsageSays(argc, "make_tutorial_probe <clip.mp4> <clip.ts> <progress.png>"))
        return 2;
    ProbeApplication app(argc, argv);

    QTemporaryDir programDir;
    QDir(programDir.path()).mkpath("MV");
    QFile settings(programDir.path() + "/system.txt");
    settings.open(QIODevice::WriteOnly);
    settings.write(
        "vol:0\r\nplayspeed:1\r\nreplaymode:True\r\nrepnumber:5\r\nkeycontrol:False\r\n");
    settings.close();
    QTemporaryDir videos;
    const QString clip = videos.path() + "/舞蹈 第一课.mp4";
    QFile::copy(QString::fromLocal8Bit(argv[1]), clip);

    RealWindow window;
    MpvPlayer& player = window.player;
    int loops = 0;
    QObject::connect(&player, &MediaPlayer::segmentLooped, [&] { ++loops; });
    if (!window.start(programDir.path(), clip)) return 1;
    Form1& w = *window.form;
    check(w.maketutorial->isEnabled(), "the command is offered while the MP4 plays");

    const QString tutorial = programDir.path() + "/MV/舞蹈 第一课.mp4";
    const QString notes = programDir.path() + "/MV/舞蹈 第一课.txt";
    const double before = player.currentPosition();
    check(chooseMakeTutorial(w), "文件 -> 把当前视频做成教程 chosen by mouse");
    check(waitUntil([&] { return w.ismv && w.nowplayfile == tutorial; }, kPatience),
          "the MP4 plays on as a tutorial");
    check(QFileInfo(tutorial).isSymLink() && read(notes) == "\r\n",
          "a link and an annotation file of a single CR LF are in MV/");
    check(waitUntil([&] { return player.currentPosition() > 1; }, kPatience)
              && std::abs(player.currentPosition() - before) < 3,
          "it goes on from where it was");

    // Two points, each with Shift+Insert and Enter in the question; repeat needs two.
    for (int records = 0; records < 2; ++records) {
        if (!w.P2->isHidden()) xdotool("xdotool key space");
        waitUntil([&] { return w.P2->isHidden(); }, kPatience);
        settle(1500);
        xdotool("xdotool key shift+Insert; sleep 1; xdotool key Return");
        check(waitUntil([&] { return w.allcline == records; }, kPatience),
              "Shift+Insert, Enter inserts a point");
    }
    check(gbkWithCrLf(read(notes), 2), "the annotation file is GBK with CR LF");
    std::printf("annotation bytes: %s\n", read(notes).toHex(' ').constData());

    if (!w.replaymode) xdotool("xdotool key F4");
    waitUntil([&] { return w.replaymode; }, kPatience);
    xdotool("xdotool key space");
    waitUntil([&] { return w.P2->isHidden(); }, kPatience);
    check(waitUntil([&] { return loops >= 1 && w.replayok >= 2; }, 30000),
          "the segment that ends at the new point repeats");

    // A 4 GB video, on a file system without links: its copy shows progress and Esc cancels it.
    const QString big = videos.path() + "/大视频.ts";
    QFile::copy(QString::fromLocal8Bit(argv[2]), big);
    QFile(big).resize(qint64(4) << 30);
    w.makeLink = [](const QString&, const QString&) { return false; };
    w.openMediaFile(big);
    check(waitUntil([&] { return w.maketutorial->isEnabled() && player.currentPosition() > 0.5; },
                    kPatience),
          "the 4 GB video plays");
    // The copy's window is modal: it is watched, pictured and cancelled from inside its own loop.
    bool sawProgress = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (sawProgress || !progress || !progress->isVisible() || progress->value() <= 0) return;
        sawProgress = true;
        settle(300);
        w.screen()->grabWindow(0).save(QString::fromLocal8Bit(argv[3]));
        std::printf("progress: %d of %d\n", progress->value(), progress->maximum());
        check(progress->value() < progress->maximum(), "the copy is under way");
        const auto* cancel = progress->findChild<QPushButton*>();
        if (cancel) xdotool(clickAt(cancel, cancel->rect().center()));
    });
    watch.start(50);
    check(chooseMakeTutorial(w), "文件 -> 把当前视频做成教程 chosen for it");
    check(waitUntil([&] { return sawProgress && QApplication::activeModalWidget() == nullptr; },
                    60000),
          "the copy showed its progress and its Cancel button ended it");
    watch.stop();
    const QStringList left =
        QDir(programDir.path() + "/MV")
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    check(left == QStringList({"舞蹈 第一课.mp4", "舞蹈 第一课.txt"}),
          "the cancelled copy left nothing");
    std::printf("left: %s; said: %s\n", qPrintable(left.join(", ")),
                qPrintable(w.panelText("sbr1Msg2")));
    check(w.panelText("sbr1Msg2") == "系统提示：已取消复制，教程文件夹里没有留下任何文件。",
          "the learner is told");

    xdotool("xdotool key ctrl+q");
    waitUntil([&] { return !w.isVisible(); }, kPatience);
    std::printf("making a tutorial: %d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
