// Form1 bodies: the tutorial library command and its window.
#include "playback/tutorial_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/click_label.h"
#include "app/main_window.h"
#include "app/user_dialogs.h"
#include "playback/media_formats.h"
#include "segments/annotation_format.h"

namespace {

// The videos of the folder by name. A link whose video has gone is listed too, so the learner
// hears what became of it instead of missing the tutorial.
QStringList tutorialVideosIn(const QString& folder)
{
    QStringList videos;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries)
        if ((entry.isFile() || (entry.isSymLink() && !entry.exists()))
            && isTutorialVideo(entry.fileName()))
            videos << entry.fileName();
    return videos;
}

}  // namespace

TutorialLibrary::TutorialLibrary(const QString& tutorialFolder, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("TutorialLibrary", "说明：双击打开..."));
    Frame1 = new QGroupBox(QCoreApplication::translate("TutorialLibrary", " 教程视频列表 "), this);
    File1 = new QListWidget(Frame1);
    File1->addItems(tutorialVideosIn(tutorialFolder));
    (new QVBoxLayout(Frame1))->addWidget(File1);
    (new QVBoxLayout(this))->addWidget(Frame1);
    resize(360, 420);
    // The first video is ready for Enter, so a remote's arrows and Enter are enough.
    if (File1->count() > 0) File1->setCurrentRow(0);

    connect(File1, &QListWidget::itemDoubleClicked, this, &TutorialLibrary::File1_DblClick);
    File1->installEventFilter(this);
}

void TutorialLibrary::File1_DblClick()
{
    const QList<QListWidgetItem*> selected = File1->selectedItems();
    if (!selected.isEmpty()) emit tutorialChosen(selected.first()->text());
}

// Enter in the list starts the selected video; Esc still reaches the window and closes it.
bool TutorialLibrary::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == File1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            File1_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Form1::alllist_Click()
{
    if (P2->isHidden()) pausenum_Click();
    TutorialLibrary mvlist(programDir + "/MV/", this);
    bool started = false;
    connect(&mvlist, &TutorialLibrary::tutorialChosen, this, [&](const QString& name) {
        started = startLibraryTutorial(name);
        if (started) mvlist.accept();
    });
    dialogs.runModal(mvlist);
    if (started) offerToResume();
    // However the library closed, what opening it paused plays on; a tutorial it started
    // begins its segment counted in.
    if (isplaying) playnum_Click();
    if (started) countInNewSegment();
}

bool Form1::startLibraryTutorial(const QString& fileName)
{
    const QString video = programDir + "/MV/" + fileName;
    const QFileInfo info(video);
    // A video removed since the list was read, or the original a link pointed to, is named.
    if (!info.isFile()) {
        dialogs.inform(
            QCoreApplication::translate("TutorialLibrary", "系统提示 ..."),
            QCoreApplication::translate("TutorialLibrary", "系统提示：视频文件已不存在：")
                + (info.isSymLink() ? info.symLinkTarget() : video));
        return false;
    }
    if (!QFileInfo(annotationPathFor(video)).isFile()) {
        dialogs.inform(
            QCoreApplication::translate("TutorialLibrary", "系统提示 ..."),
            QCoreApplication::translate(
                "TutorialLibrary",
                "系统提示：如果打开不支持段落慢放的媒体，请在“文件”菜单选择“打开媒体”，教程列表"
                "只支持")
                + tutorialFormatsText()
                + QCoreApplication::translate("TutorialLibrary",
                                              "格式的文件，必须存在同名的txt文本文件；"
                                              "检查一下文件夹：")
                + programDir + "/MV");
        return false;
    }
    P3_Click();
    nowplayfile = video;
    playnum_Click();
    return true;
}
