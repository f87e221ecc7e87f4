/*
 * Starts the main window on prepared settings and reads its fields and controls to see which state
 * came out. Settings go in as raw bytes of system.txt in the home folder, so they must be written
 * before the start; closing the window writes the same file back. The dialogs and the shell handed
 * to the window record what it asked of them. Timer handlers are called directly, so the tests
 * need not wait for real time.
 */
#include "form1_fixture.h"

#include <QMenu>
#include <QMenuBar>

#include <algorithm>

#include "app/click_label.h"
#include "web_tools/site_address.h"

namespace {

// Finds an item by its Qt object name. An unknown name gives null, and the callers use the result
// at once, so the names in the tables must match exactly.
QAction* item(Form1& w, const char* name)
{
    return w.findChild<QAction*>(name);
}

struct StartCase {
    const char* name;
    QByteArray settings;  // empty: no file at all
    int volume;
    double speed;
    int replaynumber;
    const char* checkedCount;  // repeat-count item checked afterwards, or ""
    // In each row P6Visible is the opposite of userRM and P5Visible the opposite of lowspeed40.
    // partreplay is separate: when a file has other settings but no replaymode line, it is checked
    // while userRM stays false.
    bool partreplay, userRM, P6Visible, P5Visible, keyboardused, val100, val000, lowspeed40;
};

TEST_F(Form1Test, StartUpAppliesTheSettingsFile)
{
    // Numbers out of range go to a limit or to the default: vol 150 gives 100, vol -5 gives 0,
    // repnumber 99999999 gives 5. A count without a menu item, 12, is kept though nothing is
    // checked. The junk row passes its length, 9, because a plain string literal would end at the
    // first zero byte.
    const StartCase cases[] = {
        // A file without settings gets the default ones, so the menus match the state.
        {"no file", "", 100, 1.0, 5, "re5", true, true, false, true, false, true, false, false},
        {"empty file", "\r\n", 100, 1.0, 5, "re5", true, true, false, true, false, true, false,
         false},
        {"written by a run",
         "vol:80\r\nplayspeed:0.5\r\nreplaymode:True\r\nrepnumber:7\r\n"
         "keycontrol:True\r\nguangaoWord:empty\r\nopenfoldpath=\r\nallfilelist:\r\n",
         80, 0.5, 7, "re7", true, true, false, false, true, false, false, true},
        {"unknown count checks nothing", "repnumber:12\r\n", 100, 1.0, 12, "", true, false, true,
         true, false, true, false, false},
        {"absent count becomes five", "vol:30\r\n", 30, 1.0, 5, "re5", true, false, true, true,
         false, false, false, false},
        {"endless", "repnumber:5001\r\n", 100, 1.0, 5001, "re10w", true, false, true, true, false,
         true, false, false},
        {"loud and slow-still", "vol:150\r\nplayspeed:0\r\n", 100, 1.0, 5, "re5", true, false, true,
         false, false, true, false, true},
        {"muted", "vol:-5\r\n", 0, 1.0, 5, "re5", true, false, true, true, false, false, true,
         false},
        {"garbled values", "vol:abc\r\nplayspeed:fast\r\nrepnumber:99999999\r\n", 100, 1.0, 5,
         "re5", true, false, true, true, false, true, false, false},
        {"repeat off", "replaymode:False\r\n", 100, 1.0, 5, "re5", false, false, true, true, false,
         true, false, false},
        {"binary junk", QByteArray("\x01\x02:\xff\xfe\r\n\x00\x00", 9), 100, 1.0, 5, "re5", true,
         false, true, true, false, true, false, false},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(home.path() + "/system.txt");
        if (!c.settings.isEmpty()) writeFile("system.txt", c.settings);
        // A new player for each row, so a volume left by the row before cannot pass the check.
        // Declared before the window, it also outlives it.
        FakePlayer fresh;
        Form1 w(fresh, dialogs, shell, programDir());
        w.startUp(QString(), 1920 * 15);

        EXPECT_EQ(w.volum, c.volume);
        EXPECT_EQ(fresh.volume(), c.volume);
        EXPECT_EQ(w.playspeed, c.speed);
        EXPECT_EQ(w.replaynumber, c.replaynumber);
        // The name is compared just for checked items, so with nothing checked the loop would pass
        // unseen. The count catches that, and two items checked together.
        int checked = 0;
        for (QAction* a : w.replaysetnum->actions()) {
            if (!a->isChecked()) continue;
            ++checked;
            EXPECT_EQ(a->objectName(), c.checkedCount);
        }
        EXPECT_EQ(checked, *c.checkedCount ? 1 : 0);
        EXPECT_EQ(w.partreplay->isChecked(), c.partreplay);
        EXPECT_EQ(w.userRM, c.userRM);
        EXPECT_EQ(!w.P6->isHidden(), c.P6Visible);
        EXPECT_EQ(!w.P5->isHidden(), c.P5Visible);
        EXPECT_EQ(w.keyboardused->isChecked(), c.keyboardused);
        EXPECT_EQ(w.val100->isChecked(), c.val100);
        EXPECT_EQ(w.val000->isChecked(), c.val000);
        EXPECT_EQ(w.lowspeed40->isChecked(), c.lowspeed40);
        // Normal speed is checked when the file names a speed or has no setting at all, told here
        // by the missing colon. With vol:30 alone there is a colon but no playspeed, so neither
        // speed item is checked although the speed is 1.
        const bool speedSet = c.settings.contains("playspeed:") || !c.settings.contains(':');
        EXPECT_EQ(w.goodspeed->isChecked(), !c.lowspeed40 && speedSet);
        EXPECT_TRUE(w.guangaoWord.isEmpty());
    }
}

TEST_F(Form1Test, ClosingWritesTheSettingsAndTheNextStartRestoresThem)
{
    start();
    form->close();
    // Compared byte for byte, because the next start reads this format: the order, the CRLF ends,
    // and openfoldpath with an equals sign where the other keys have a colon.
    EXPECT_EQ(readFile("system.txt"),
              "vol:100\r\nplayspeed:1\r\nreplaymode:True\r\nrepnumber:5\r\nkeycontrol:False\r\n"
              "guangaoWord:empty\r\nopenfoldpath=\r\nallfilelist:\r\n");

    // These values differ from the defaults, so a setting that is not read or not written back
    // shows up. The folder's Chinese name checks UTF-8 in both directions.
    const QByteArray saved = "vol:35\r\nplayspeed:0.535\r\nreplaymode:False\r\nrepnumber:20\r\n"
                             "keycontrol:True\r\nguangaoWord:&x=1\r\nopenfoldpath="
        + home.path().toUtf8() + "/歌/\r\nallfilelist:|a.mp3|b c.wmv\r\n";
    writeFile("system.txt", saved);
    start();
    EXPECT_EQ(form->volum, 35);
    EXPECT_EQ(form->playspeed, 0.535);
    EXPECT_TRUE(form->re20->isChecked());
    EXPECT_EQ(form->openfoldpath, home.path() + "/歌/");
    form->close();
    // Start-up without a file drops the stored parameter before the first stopped screen.
    EXPECT_EQ(readFile("system.txt"), QByteArray(saved).replace("&x=1", "empty"));
}

TEST_F(Form1Test, StartUpRestoresTheFolderListIntoTheRows)
{
    // Thirty names are more than the rows hold, so Label2 is enabled and its tip names page 2. The
    // test does not create /music/: the rows come from the stored list, not from the disk.
    QStringList names;
    for (int i = 1; i <= 30; ++i) names << QString("song%1.mp3").arg(i);
    writeFile("system.txt",
              "openfoldpath=/music/\r\nallfilelist:|" + names.join('|').toUtf8() + "\r\n");
    Form1& w = start();

    EXPECT_EQ(w.leftlist[0]->text(), "song1.mp3");
    EXPECT_EQ(w.leftlist[26]->text(), "song27.mp3");
    EXPECT_EQ(w.leftlist[0]->foreColor(), QColor(0, 255, 0));
    EXPECT_EQ(w.leftlist[1]->foreColor(), QColor(0, 128, 0));
    EXPECT_TRUE(w.Label2->isEnabled());
    EXPECT_EQ(w.Label2->toolTip(), "2");
    // The stored folder with its closing slash, followed by the first name. The song is chosen but
    // not started.
    EXPECT_EQ(w.nowplayfile, "/music/song1.mp3");
    EXPECT_TRUE(w.gsdgosdfadg->isEnabled());
    EXPECT_TRUE(w.backsong->isEnabled());
    EXPECT_TRUE(w.delpart->isEnabled());
    EXPECT_FALSE(w.addpart->isEnabled());
    EXPECT_FALSE(w.isplaying);
}

TEST_F(Form1Test, ShortFolderListLeavesThePagerGrey)
{
    writeFile("system.txt", "openfoldpath=/music/\r\nallfilelist:|a.mp3|b.mp3\r\n");
    Form1& w = start();
    EXPECT_EQ(w.leftlist[0]->text(), "a.mp3");
    EXPECT_EQ(w.leftlist[1]->text(), "b.mp3");
    // An unused row may hold blanks instead of nothing, so the text is trimmed first.
    EXPECT_TRUE(w.leftlist[2]->text().trimmed().isEmpty());
    EXPECT_FALSE(w.Label2->isEnabled());
    EXPECT_EQ(w.Label2->foreColor(), QColor(128, 128, 128));
}

TEST_F(Form1Test, StartUpSetsTheDesignedState)
{
    Form1& w = start();
    EXPECT_EQ(w.SoftVer1, "1.71");
    EXPECT_EQ(w.windowTitle(), "KestrumMovrepet v1.71 - Power By Zorvat");
    EXPECT_EQ(w.CanOpenExt.size(), 231);
    EXPECT_EQ(w.NowLine, -1);
    EXPECT_EQ(w.PartPage, 1);
    EXPECT_TRUE(w.Timer2->isActive());
    for (const char* name : {"gsdgosdfadg", "backsong", "nextsong", "addpart", "editpart",
                             "delpart", "alldelpart", "fjdfsaf", "fhfdhghjhfds", "fullscr"})
        EXPECT_FALSE(item(w, name)->isEnabled()) << name;
    EXPECT_EQ(w.P1->y(), w.P12->y());
    EXPECT_EQ(w.P6->y(), w.P62->y());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(Form1Test, OldPlayerIsReportedAndTheUpdatePageOpens)
{
    // Set before start(), because the version is checked during start-up.
    player.version = "mpv 0.34.1";
    start();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].startsWith(
        "系统提示 ...|注意：当前 [ mpv 媒体播放器 ] 的版本号：mpv 0.34.1"));
    EXPECT_EQ(shell.opened, QStringList{versionCheckAddress("1.71")});
}

TEST_F(Form1Test, MenuBarHasTheDesignedMenusAndStates)
{
    Form1& w = start();
    QStringList titles;
    for (QAction* menu : w.menuBar()->actions()) titles << menu->text();
    EXPECT_EQ(titles,
              QStringList({"文件", "播放控制", "列表", "窗口状态", "附加功能", "练习", "帮助"}));

    struct Shortcut {
        const char* name;
        const char* keys;
    } shortcuts[] = {{"addspeednum", "F1"},     {"lownum", "F2"},        {"lowspeed40", "F3"},
                     {"partreplay", "F4"},      {"fullscr", "F11"},      {"sdfasdffs", "F12"},
                     {"dghdffsadsf", "Ctrl+M"}, {"fgsdfaf", "Ctrl+J"},   {"fhfdhghjhfds", "Ctrl+D"},
                     {"addpart", "Shift+Ins"},  {"delpart", "Shift+Del"}};
    // The window's own keys beyond the design lie in no menu.
    int withShortcut = 0;
    // Actions outside the menus can carry keys too, so one counts only if a QMenu is among its
    // holders. The total of 15 goes beyond the 11 rows of the table, so a menu shortcut added
    // later fails here until the number is raised.
    for (QAction* a : w.findChildren<QAction*>()) {
        const QList<QObject*> holders = a->associatedObjects();
        const bool inMenu = std::any_of(holders.begin(), holders.end(),
                                        [](QObject* o) { return qobject_cast<QMenu*>(o); });
        if (inMenu && !a->shortcut().isEmpty()) ++withShortcut;
    }
    EXPECT_EQ(withShortcut, 15);
    for (const Shortcut& s : shortcuts)
        EXPECT_EQ(item(w, s.name)->shortcut(), QKeySequence(s.keys)) << s.name;

    // The key at the end of such a label is part of its text, padded with blanks, so the blanks
    // count in the comparison.
    EXPECT_EQ(item(w, "alllist")->text(), "★教程列表★★               Ctrl+F");
    EXPECT_EQ(item(w, "openfold")->text(), "打开文件夹　　↓→→→→");
    EXPECT_EQ(item(w, "sxsdfsd")->text(), "清理电脑系统垃圾　　　　　↑↑↓↓");
    EXPECT_EQ(item(w, "qreadme")->text(), "快捷键说明   　↑");
    for (const char* separator : {"jhgfgdf", "vnmcvxz", "hfsdf", "fhjhdsf", "fdsfdghf", "dsfhg",
                                  "jfdgs", "hldsdf", "tgjdsfasfd", "hsdsdfs", "sfsfsldslds"})
        EXPECT_FALSE(item(w, separator)->isEnabled()) << separator;
    EXPECT_TRUE(w.partreplay->isChecked());
    EXPECT_TRUE(w.val100->isChecked());
    EXPECT_EQ(w.replaysetnum->actions().size(), 16);
    EXPECT_EQ(w.controln->actions().size(), 17);
}

TEST_F(Form1Test, MenuCommandsRunFromTheirItems)
{
    Form1& w = start(writeFile("a.wmv", "x"));
    w.pausenum->trigger();
    EXPECT_FALSE(player.playing);
    w.playnum->trigger();
    EXPECT_TRUE(player.playing);
    w.stopnum->trigger();
    EXPECT_FALSE(w.isplaying);
    EXPECT_TRUE(w.P3->isHidden());

    // Placement items move their own check mark and leave the others unchecked.
    w.win111->trigger();
    w.win333->trigger();
    EXPECT_TRUE(w.win333->isChecked());
    EXPECT_FALSE(w.win111->isChecked());
    EXPECT_FALSE(w.win222->isChecked());
}

TEST_F(Form1Test, MessagesReturnToTheIdleTextAndTipsRotate)
{
    Form1& w = start();
    w.showMessage("播放暂停");
    EXPECT_TRUE(w.Timer4->isActive());
    w.Timer4_Timer();
    EXPECT_EQ(w.panelText("sbr1Msg2"), " " + siteIdleText());
    EXPECT_FALSE(w.Timer4->isActive());

    EXPECT_EQ(w.Label1->text(), "您好，运动前先热身防止受伤！");
    struct Tick {
        int second;
        int intervalBefore;
        int intervalAfter;
    } ticks[] = {{20, 5000, 5000}, {40, 5000, 5100}, {0, 20000, 20100}, {59, 20100, 4000}};
    // The handler works from the current interval, so that is set first, and the replaced clock
    // fixes the second it sees. At second 40 the interval grows from 5000 to 5100 ms; at second 59
    // it drops from 20100 to 4000.
    for (const Tick& t : ticks) {
        w.currentTime = [&t] { return QTime(10, 0, t.second); };
        w.Timer2->setInterval(t.intervalBefore);
        w.Timer2_Timer();
        EXPECT_EQ(w.Timer2->interval(), t.intervalAfter) << t.second;
    }
    w.currentTime = [] { return QTime(10, 0, 40); };
    w.Timer2_Timer();
    EXPECT_EQ(w.Label1->text(), "温馨提示：学会调整呼吸有助于您的运动，均匀而平缓。不可憋气。");

    // The longest tip ends in "…" inside the line, and shows whole when pointed at.
    w.currentTime = [] { return QTime(10, 0, 54); };
    w.Timer2_Timer();
    const QString tip = w.Label1->text();
    EXPECT_TRUE(tip.endsWith("…")) << tip.toStdString();
    // The tip may run over several lines, so each line is measured by itself against the label's
    // width.
    for (const QString& line : tip.split('\n'))
        EXPECT_LE(w.Label1->fontMetrics().horizontalAdvance(line), w.Label1->width());
    EXPECT_TRUE(w.Label1->toolTip().startsWith("温馨提示：在视频网站"));
    w.currentTime = [] { return QTime(10, 0, 56); };
    w.Timer2_Timer();
    EXPECT_EQ(w.Label1->text(), "温馨提示：多赞美别人是一种美德。");
    // A tip that fits must clear the tooltip, or the long text of the tick before would stay.
    EXPECT_EQ(w.Label1->toolTip(), QString());
}

}  // namespace
