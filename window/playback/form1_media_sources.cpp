// Form1 bodies: open media, open folder and the folder play list.
#include <QDir>
#include <QFileInfo>

#include "app/click_label.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/palette.h"
#include "app/user_dialogs.h"
#include "playback/folder_list.h"
#include "playback/media_formats.h"
#include "playback/media_player.h"

namespace {

const char* const kNoticeTitle = QT_TRANSLATE_NOOP("Form1", "系统提示 ...");

// Each entry shows only the text before its last pattern group. The formats of today's clips
// have an entry of their own after the first.
QString mediaFilter(const QString& canOpenExt)
{
    return "AllFile (wmv/asf/avi/mpg/rmvb/mp3/wma/..) (*);;" + mediaFilterEntry(canOpenExt)
        + ";;Video (*.AVI) (*.AVI);;Music (*.Mp3) (*.mp3)";
}

// Rows whose caption occurs in the playing path light up, so a.mp3 lights with aa.mp3.
void lightPlayingRows(Form1& w)
{
    for (ClickLabel* row : w.leftlist) {
        const QString caption = row->text();
        row->setForeColor(!caption.isEmpty() && w.nowplayfile.contains(caption) ? kBrightGreen
                                                                                : kDarkGreen);
    }
}

// Next and Previous: the first occurrence of the playing file that has a neighbour decides.
void moveInFolderList(Form1& w, int step)
{
    if (!w.folderListActive()) return;
    const QStringList entries = w.allfilelist.split('|');
    ListStep reached;
    for (int m : entryIndicesOf(entries, w.openfoldpath, w.nowplayfile)) {
        reached = neighbourEntry(entries, m, step, existingIn(w.openfoldpath));
        if (reached.index >= 0) break;
    }
    if (reached.index >= 0) w.startFolderEntry(entries[reached.index]);
    if (!reached.skipped.isEmpty()) w.showMessage(skippedMessage(reached.skipped));
}

}  // namespace

void Form1::openfile1_Click()
{
    pausenum_Click();
    dialogs.inform(
        tr(kNoticeTitle),
        tr("系统提示：打开的媒体文件无论什么格式都能慢放。如果不在软件教程文件夹不能添加段落，"
           "可以从“文件”=》“把当前视频做成教程”把视频做成教程。您可以把主流媒体格式文件的"
           "打开方式指定为本复读机，双击文件即可用本复读机打开。"));
    if (const std::optional<QString> chosen = dialogs.chooseMediaFile(mediaFilter(CanOpenExt)))
        openMediaFile(*chosen);
    // Left for the idle timer to replace whenever it next runs.
    setMessageText(tr("系统提示：各种格式的媒体文件都能慢放 ..."));
}

void Form1::openfold_Click()
{
    const std::optional<QString> chosen = dialogs.chooseFolder(tr("播放文件夹"));
    if (chosen && !chosen->isEmpty()) openFolder(*chosen);
}

void Form1::openMediaFile(const QString& path)
{
    nowplayfile = path;
    P3_Click();
    playnum_Click();
}

void Form1::openHandedOver(const QString& path)
{
    bringToFront();
    if (path.isEmpty()) return;
    // What plays now plays on when the file cannot be opened; the message panel says why, in
    // one line, without a box that would hold up the next hand-over.
    if (!QFileInfo(path).isFile()) {
        showMessage(unopenedFileMessage(path).replace(u'\n', u' '));
        return;
    }
    if (!isMediaFile(path, CanOpenExt)) {
        showMessage(tr("系统提示：这不是媒体文件，没有打开，正在播放的继续播放：") + path);
        return;
    }
    openMediaFile(path);
}

void Form1::openFolder(const QString& path)
{
    // The folder is one line of the settings file.
    if (path.contains('\r') || path.contains('\n')) {
        showMessage(tr("系统提示：文件夹的名字含有换行符，无法存为列表：") + path);
        return;
    }
    openfoldpath = path.endsWith('/') ? path : path + '/';
    const FolderPlayList found = folderPlayList(
        QDir(openfoldpath).entryList(QDir::Files, QDir::Unsorted), acceptedPatterns(CanOpenExt));
    allfilelist = found.list;
    if (!allfilelist.contains('|')) {
        if (found.leftOut > 0) showMessage(leftOutMessage(found.leftOut));
        return;
    }
    gsdgosdfadg->setEnabled(true);
    gsdgosdfadg_Click();
    QString notice =
        tr("系统提示：已生成列表，您随时可以从“文件”=》“播放媒体列表”里直接播放，再双击右侧"
           "列表的文件名可以播放指定的文件，单击选中(按Ctrl再单击可多选)，再从菜单“段落”=》"
           "“删除选中项目”里可以删除。列表自动保存，下次启动本复读机时可直接播放此列表。");
    if (found.leftOut > 0) notice += "\n" + leftOutMessage(found.leftOut);
    dialogs.inform(tr(kNoticeTitle), notice);
}

void Form1::gsdgosdfadg_Click()
{
    if (!allfilelist.contains('|') || openfoldpath.isEmpty()) return;
    const QStringList entries = allfilelist.split('|');
    const ListStep first = neighbourEntry(entries, 0, 1, existingIn(openfoldpath));
    if (first.index < 0) {
        showMessage(tr("系统提示：列表里的文件都已不存在，请重新打开文件夹：") + openfoldpath);
        return;
    }
    nowplayfile = openfoldpath + entries[first.index];
    ismv = false;
    PartPage = 1;
    FlashRL();
    backsong->setEnabled(true);
    nextsong->setEnabled(true);

    startListedFile();
    if (!first.skipped.isEmpty()) showMessage(skippedMessage(first.skipped));
}

// Hands nowplayfile to the player as a list of its own and plays it from the start.
void Form1::startListedFile()
{
    player.clearPlaylist();
    player.stop();
    player.appendItem(nowplayfile);
    player.setAutoStart(true);
    player.play();
    SongLen = 0;
    SongDo = 0;
    sl2 = "---";
    // A fresh start, even over playing media, so the title, menus and repeat mode follow
    // the list's file.
    isplaying = false;
    playnum_Click();
}

void Form1::backsong_Click()
{
    moveInFolderList(*this, -1);
}

void Form1::nextsong_Click()
{
    moveInFolderList(*this, 1);
}

void Form1::startFolderEntry(const QString& entry)
{
    Timer3->stop();
    Timer6->stop();
    Pic1->show();
    isplaying = false;
    nowplayfile = openfoldpath + entry;
    lightPlayingRows(*this);
    SongLen = 0;
    SongDo = 0;
    sl2 = "---";
    setPositionText("Loading ..");
    setWindowTitle(nowplayfile);

    setPlayerUrl(nowplayfile);
    player.stop();
    player.appendItem(nowplayfile);
    player.setAutoStart(true);
    player.play();
    ismv = false;
    playnum_Click();
}
