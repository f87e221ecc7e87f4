// Form1 bodies: start-up, the command line and the close.
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>

#include <utility>

#include "app/click_label.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/palette.h"
#include "app/program_version.h"
#include "app/settings_format.h"
#include "app/user_dialogs.h"
#include "app/window_layout.h"
#include "input/arrow_commands.h"
#include "playback/media_player.h"
#include "playback/player_version.h"
#include "segments/repeat_count.h"
#include "web_tools/desktop_shell.h"
#include "web_tools/site_address.h"

namespace {

// Takes the window from its first state to its first screen, and saves it at the end. startUp
// resets fields and menu items, reads the settings and practice files, rebuilds the folder list
// from them, then plays the command line or shows the stopped screen. closeEvent and
// saveUnattended write both files, and the unattended flag they run under decides whether a failed
// settings save opens a dialog.
const char* const kCanOpenExt =
    "*.mp3;*.ogg;*.rmvb;*.rm;*.ra;*.asf;*.mpg;*.mpeg;*.wmv;*.avi;*.wma;*.wav;*.mid;*.mkv;"
    "*.mka;*.dvr-ms;*.rmi;*.midi;*.ogm;*.tta;*.wm;*.wmd;*.snd;*.au;*.aif;*.aifc;*.aiff;*.m1v;"
    "*.mp2;*.mpa;*.mpe;*.ifo;*.vob;*.cda;*.dat;*.flv;*.swf;*.asf";

}  // namespace

void Form1::startUp(const QString& commandLineText, int screenTwips)
{
    SoftVer1 = programVersion();
    checkPlayerVersion();
    keyorder.clear();
    keyorderlist = buildKeyOrderList();

    ismv = false;
    PartPage = 1;
    CanOpenExt = kCanOpenExt;

    OpenFullScr = false;
    timer1number = 0;
    Timer2->start();

    // Has to come before restoreFolderList, which enables these three again when a saved list
    // exists.
    for (QAction* item : {gsdgosdfadg, backsong, nextsong}) item->setEnabled(false);

    isplaying = false;
    SongLen = 0;
    SongDo = 0;
    PartPage = 1;
    NowLine = -1;

    for (QAction* item : {addpart, editpart, delpart, alldelpart, fjdfsaf, fhfdhghjhfds, fullscr})
        item->setEnabled(false);

    pressctrl = false;
    setWindowTitle("KestrumMovrepet v" + SoftVer1 + " - Power By Zorvat");

    for (ClickLabel* primary : {P1, P2, P3, P4, P5, P6, P7}) primary->move(primary->x(), P12->y());

    for (ClickLabel* arrow : {Label2, Label3}) {
        arrow->setForeColor(kGrey);
        arrow->setEnabled(false);
    }

    clearCurrentSegment();

    // Unread volume and speed take the player's own values, so a first run does not save
    // a muted, stopped-still state.
    volum = 100;
    // Volume and speed are set before applySettings, because its snapshot starts from these
    // fields.
    playspeed = 1.0;
    // A file without a single setting (none yet, or emptied) counts as the default settings.
    const QString settings = readSettingsText(settingsPath(), &settingsEncoding);
    applySettings(settings.contains(':') ? settings : defaultSettingsText());
    readPracticeIni();
    restoreFolderList();
    checkRepeatCountItem();

    if (!commandLineText.isEmpty())
        playCommandLine(commandLineText);
    else
        showStartupStoppedScreen();

    screenWidthTwips = screenTwips;
    if (narrowScreen(screenWidthTwips)) jjmode_Click();
}

// An old player does not stop the start: the learner gets the message, the web page opens and
// startUp goes on.
void Form1::checkPlayerVersion()
{
    const QString version = player.versionInfo();
    if (!playerVersionTooOld(version)) return;
    dialogs.inform(tr("系统提示 ..."),
                   tr("注意：当前 [ mpv 媒体播放器 ] 的版本号：") + version
                       + tr("\n本程序需要 mpv 0.35 或更新的版本才能正常工作，确认后将打开网页。"));
    shell.openWebPage(webPage(versionCheckAddress(SoftVer1)));
}

// Needs openfoldpath and allfilelist from applySettings; with either empty, the items stay as
// startUp left them.
void Form1::restoreFolderList()
{
    if (openfoldpath.isEmpty() || allfilelist.isEmpty()) return;
    gsdgosdfadg->setEnabled(true);
    int row = 0;
    for (const QString& name : allfilelist.split('|')) {
        // Empty pieces use up no row: "a.mp3||b.mp3|" fills rows 0 and 1.
        if (name.isEmpty() || row > kLastListRow) continue;
        ClickLabel* label = leftlist[row];
        label->setEnabled(true);
        label->setForeColor(kDarkGreen);
        label->setText(name);
        ++row;
        if (row == 1) {
            leftlist[0]->setForeColor(kBrightGreen);
            // The first name becomes the current file. No separator is added, so openfoldpath must
            // bring its own trailing slash.
            nowplayfile = openfoldpath + name;
        }
        // A full page ends the loop; later names stay in allfilelist without a label.
        if (row == kListRows) {
            Label2->setForeColor(kDarkGreen);
            Label2->setEnabled(true);
            Label2->setToolTip("2");
            break;
        }
    }
    backsong->setEnabled(true);
    nextsong->setEnabled(true);
    ismv = false;
    PartPage = 1;
    addpart->setEnabled(false);
    editpart->setEnabled(false);
    delpart->setEnabled(true);
    alldelpart->setEnabled(true);
    fjdfsaf->setEnabled(true);
    fhfdhghjhfds->setEnabled(false);
}

// Each repeat-count item carries its count.
std::vector<std::pair<int, QAction*>> Form1::repeatCountItems() const
{
    std::vector<std::pair<int, QAction*>> items;
    // The count is the data addMenuItem stored; an item without one reads as 0.
    for (QAction* item : replaysetnum->actions()) items.emplace_back(item->data().toInt(), item);
    return items;
}

void Form1::checkRepeatCountItem()
{
    // Zero or a negative count falls back to the default, in the field too, so the next save
    // writes the corrected number. A count that no item carries checks nothing.
    if (replaynumber <= 0) replaynumber = kDefaultRepeatCount;
    for (const auto& [count, item] : repeatCountItems())
        if (count == replaynumber) item->setChecked(true);
}

void Form1::playCommandLine(const QString& commandLineText)
{
    nowplayfile = QString(commandLineText).remove('"');
    const QFileInfo file(nowplayfile);
    // A relative path is resolved against the current folder when the file exists there:
    // "clips/a.mp4" started in /home/u becomes /home/u/clips/a.mp4. Otherwise it stays as typed.
    if (file.isRelative() && file.exists()) nowplayfile = file.absoluteFilePath();
    ismv = nowplayfile.contains(programDir + "/MV/");
    // The message does not end the attempt; playnum_Click runs either way.
    if (!QFileInfo(nowplayfile).isFile())
        dialogs.inform(tr("系统提示 ..."), unopenedFileMessage(commandLineText));
    playnum_Click();
}

void Form1::showStartupStoppedScreen()
{
    guangaoWord.clear();
    loadStoppedScreen();
    guangaoCount = 1;
}

// A failed save does not keep the window open: the result of writeSettings is not looked at and
// the event is accepted regardless.
void Form1::closeEvent(QCloseEvent* event)
{
    keepWhereLearnerIs(false);
    shell.keepScreenOn(false);
    writeSettings();
    writePracticeIni();
    event->accept();
}

void Form1::exitm_Click()
{
    close();
}

void Form1::closeUnattended()
{
    // Set before close, which runs closeEvent before it returns; the flag then stays set.
    unattended = true;
    close();
}

void Form1::saveUnattended()
{
    // The old value is put back afterwards, so a window that lives on after a session save reports
    // failures again, while one already unattended stays so.
    const bool before = std::exchange(unattended, true);
    writeSettings();
    writePracticeIni();
    unattended = before;
}
