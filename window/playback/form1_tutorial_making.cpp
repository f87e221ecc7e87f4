// Form1 bodies: making a tutorial of the video that plays.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include "app/click_label.h"
#include "app/file_errors.h"
#include "app/main_window.h"
#include "app/user_dialogs.h"
#include "playback/file_copy.h"
#include "playback/media_formats.h"
#include "playback/media_player.h"
#include "playback/tutorial_names.h"
#include "segments/annotation_codec.h"
#include "segments/annotation_format.h"

namespace {

const char* const kTitle = QT_TRANSLATE_NOOP("Form1", "系统提示 ...");

// Anything by that name, a link whose video has gone included.
bool entryExists(const QString& path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// The tutorial of the folder whose annotation file a video of that name would share: the video
// of that very name first, else one of another format ("" when there is none).
QString tutorialSharing(const QString& folder, const QString& name)
{
    const QString annotation = annotationPathFor(folder + name);
    if (!QFileInfo(annotation).isFile()) return QString();
    if (entryExists(folder + name)) return name;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries)
        if (isTutorialVideo(entry.fileName()) && annotationPathFor(entry.filePath()) == annotation)
            return entry.fileName();
    return QString();
}

}  // namespace

bool Form1::canMakeTutorial() const
{
    return isplaying && !ismv && isTutorialVideo(nowplayfile)
        && !nowplayfile.contains(programDir + "/MV/");
}

void Form1::updateMakeTutorial()
{
    maketutorial->setEnabled(canMakeTutorial());
}

void Form1::maketutorial_Click()
{
    if (!canMakeTutorial()) return;
    const QString video = nowplayfile;
    const double position = player.currentPosition();
    if (P2->isHidden()) pausenum_Click();
    if (!QFileInfo(video).isFile()) {
        dialogs.inform(tr(kTitle), tr("系统提示：视频文件已不存在：") + video);
        return;
    }
    const QString folder = programDir + "/MV/";
    QDir().mkpath(folder);
    const std::optional<QString> name = chooseTutorialName(folder, fileNameOf(video));
    if (!name) return;
    const QString tutorial = folder + *name;
    if (!placeInTutorialFolder(video, tutorial)) return;
    if (!writeEmptyAnnotation(tutorial)) {
        QFile::remove(tutorial);
        return;
    }
    P3_Click();
    nowplayfile = tutorial;
    playnum_Click();
    player.setCurrentPosition(position);
    showMessage(tr("系统提示：已做成教程“%1”，现在就可以插入段落了。").arg(*name));
}

// Asks until the name is free; nullopt when the learner cancelled or opened the tutorial that
// has the name.
std::optional<QString> Form1::chooseTutorialName(const QString& folder, const QString& proposed)
{
    const QString extension = proposed.mid(proposed.lastIndexOf(u'.') + 1);
    const auto taken = [&](const QString& name) {
        return entryExists(folder + name) || entryExists(annotationPathFor(folder + name));
    };
    QString name = proposed;
    while (taken(name)) {
        const QString existing = tutorialSharing(folder, name);
        const UserDialogs::NameAnswer answer = dialogs.askOtherName(
            tr(kTitle),
            tr("系统提示：教程文件夹里已经有“%1”了，不会覆盖它。").arg(name)
                + (existing.isEmpty() ? tr("请换一个名字。")
                                      : tr("请换一个名字，或者打开已有的教程“%1”。").arg(existing)),
            freeTutorialName(name, taken), !existing.isEmpty());
        switch (answer.choice) {
        case UserDialogs::NameAnswer::Choice::Cancel: return std::nullopt;
        case UserDialogs::NameAnswer::Choice::OpenExisting:
            startLibraryTutorial(existing);
            return std::nullopt;
        case UserDialogs::NameAnswer::Choice::Rename:
            if (const std::optional<QString> entered = tutorialFileName(answer.name, extension))
                name = *entered;
            else
                dialogs.inform(tr(kTitle),
                               tr("系统提示：“%1”不能做文件名，请换一个名字。").arg(answer.name));
            break;
        }
    }
    return name;
}

// A link where the file system has them, else a copy the learner can follow and cancel.
bool Form1::placeInTutorialFolder(const QString& video, const QString& target)
{
    if (makeLink(video, target)) return true;
    if (entryExists(target)) {
        dialogs.inform(
            tr(kTitle),
            tr("系统提示：教程文件夹里已经有“%1”了，不会覆盖它。").arg(fileNameOf(target)));
        return false;
    }
    FileCopy copy(video, target);
    copy.start();
    dialogs.followCopy(copy,
                       tr("这里不能建立链接，正在把视频复制到教程文件夹：") + fileNameOf(target));
    copy.wait();
    switch (copy.outcome()) {
    case FileCopy::Outcome::Copied: return true;
    case FileCopy::Outcome::Cancelled:
        showMessage(tr("系统提示：已取消复制，教程文件夹里没有留下任何文件。"));
        return false;
    case FileCopy::Outcome::Failed:
        dialogs.inform(tr(kTitle),
                       tr("系统提示：视频复制失败，教程文件夹里没有留下任何文件：") + copy.error());
        return false;
    }
    return false;
}

// A single CR LF in GBK: an annotation file without a point yet. It is made new, never over one.
bool Form1::writeEmptyAnnotation(const QString& video)
{
    const QString path = annotationPathFor(video);
    const QByteArray bytes =
        encodeAnnotation(nowtxtFileText(QString()), AnnotationEncoding::Gbk).value();
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        dialogs.inform(tr(kTitle),
                       tr("系统提示：段落文件无法写入，教程没有做成：") + path + "\n"
                           + fileErrorText(errno));
        return false;
    }
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = fileErrorText(errno);
        file.close();
        file.remove();
        dialogs.inform(tr(kTitle),
                       tr("系统提示：段落文件无法写入，教程没有做成：") + path + "\n" + error);
        return false;
    }
    return true;
}
