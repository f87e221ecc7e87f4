/*
 * Checks how help texts are built and shown, and that they agree with the key tables they
 * describe. A test that needs the open window sets dialogs.inModal before the call; that function
 * receives the window during the modal run, reads it or presses keys in it, and leaves its
 * findings in local variables for the checks that follow. The last two tests reach the same viewer
 * through the main window's menu actions.
 */
#include "form1_fixture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "input/arrow_commands.h"
#include "input/command_keys.h"
#include "messages/help_texts.h"
#include "messages/help_viewer.h"

namespace {

void sendKey(QWidget* to, int key)
{
    // sendEvent handles the event before it returns, so the next statement can already read the
    // new scroll position or see the window hidden. Ownership stays with the caller, which is why
    // the event may live on the stack.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

TEST(WithLineBreaks, TurnsEachUpperCaseMarkerIntoCrLf)
{
    // Two markers in a row give two breaks, hence an empty line; the lower-case br stays as text.
    EXPECT_EQ(withLineBreaks("aBRbBRBRc br"), "a\r\nb\r\n\r\nc br");
}

class HelpViewerTest : public ::testing::Test {
protected:
    QApplication& app = testApplication();
    ScriptedDialogs dialogs;
};

TEST_F(HelpViewerTest, AnEmptyTextOpensNothing)
{
    ShowText1::ShowTextWord(dialogs, nullptr, QString());
    EXPECT_EQ(dialogs.modalRuns, 0);
}

TEST_F(HelpViewerTest, UpAndDownScrollFourteenLinesAndEveryCallStartsAtTheTop)
{
    QList<int> positions;
    dialogs.inModal = [&](QDialog& window) {
        auto& viewer = static_cast<ShowText1&>(window);
        // Shown first so that the text box is laid out and its scroll bar has a range; in a
        // QPlainTextEdit the bar counts lines, not pixels.
        viewer.show();
        QScrollBar* bar = viewer.Text1->verticalScrollBar();
        positions << bar->value();
        sendKey(viewer.Text1, Qt::Key_Down);
        sendKey(viewer.Text1, Qt::Key_Down);
        positions << bar->value();
        sendKey(viewer.Text1, Qt::Key_Up);
        positions << bar->value();
    };
    // 200 lines leave ample room, so the end of the text never cuts a step short: 0, down twice to
    // 28, up once to 14. The second call must begin at 0 again, not at 14.
    const QString text = QString("lineBR").repeated(200);
    ShowText1::ShowTextWord(dialogs, nullptr, text);
    ShowText1::ShowTextWord(dialogs, nullptr, text);
    EXPECT_EQ(positions, (QList<int>{0, 28, 14, 0, 28, 14}));
}

TEST_F(HelpViewerTest, EscBackspaceAndDeleteCloseIt)
{
    for (int key : {Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete}) {
        bool closed = false;
        dialogs.inModal = [&](QDialog& window) {
            auto& viewer = static_cast<ShowText1&>(window);
            viewer.show();
            sendKey(viewer.Text1, key);
            closed = viewer.isHidden();
        };
        ShowText1::ShowTextWord(dialogs, nullptr, "x");
        EXPECT_TRUE(closed) << "key " << std::hex << key;
    }
}

TEST(ArrowCommandHelpText, ListsTheTableWithIdeographicSpacesBetweenItsTwoFixedParts)
{
    const QString text = arrowCommandHelpText(buildKeyOrderList());
    EXPECT_TRUE(text.startsWith("箭头命令操作说明：BR   为方便使用无线蓝牙手柄"));
    EXPECT_TRUE(
        text.contains("DEL键可关闭本说明窗口。BRBRBR箭头命令说明　　:↑BRBR去掉顶图/恢复　:↓BRBR"));
    EXPECT_TRUE(text.contains("BRBR退出　　　　　　:↓↓↓↓↓BRBRBR常规快捷键位功能表：BRBR"));
    // The practice tools' paragraph follows the shortcut list, which ends as before, and the
    // keys that list leaves out come last, in a paragraph of their own.
    const QString shortcutsEnd = "下载教程 ……………… CTRL+MBRBRBRBR";
    ASSERT_TRUE(text.contains(shortcutsEnd));
    const QString practice = "练习工具（菜单“练习”）："
                             "BRBR镜像画面　　　　:→←　　F6BRBR复读前倒数　　　:→↑　　F7"
                             "BRBR渐进速度　　　　:→↓　　F8BRBR累加练习　　　　:→→→　　F9BRBR";
    const QString after = text.mid(text.indexOf(shortcutsEnd) + shortcutsEnd.size());
    EXPECT_TRUE(after.startsWith(practice + "BRBR其它按键：BRBR镜像画面 ……………… F6BRBR"));
    EXPECT_TRUE(after.endsWith("BRBR暂停/播放 ……………… BBRBR"));
    // The search resumes from the last match, so the rows must stand in the table's order. A
    // missing row gives -1 and fails the check. The leading BRBR ties each match to the start of a
    // row.
    qsizetype at = 0;
    for (const QString& entry : buildKeyOrderList().split('|')) {
        at = text.indexOf("BRBR" + QString(entry).replace('.', "　"), at);
        EXPECT_GT(at, 0) << entry.toStdString();
    }
    // The names' dots are gone; the last paragraph names the key "." itself.
    EXPECT_FALSE(text.left(text.indexOf("其它按键：")).contains('.'));
}

// The keys a "what ……………… key" row of the help names, each of "a/b" on its own.
QStringList keysNamedIn(const QString& shown)
{
    QStringList keys;
    // The spaces belong to the separator: "镜像画面 ……………… F6" yields "F6". Lines without it, such as
    // the arrow command rows, name no key here.
    const QString dots = QString::fromUtf16(u" ……………… ");
    for (const QString& line : shown.split('\n'))
        if (line.contains(dots))
            for (const QString& key : line.section(dots, -1).split('/')) keys << key.trimmed();
    return keys;
}

// The shortcut help answers for every key the window takes: each accelerator and shortcut the
// window holds, the combinations of its key handler and the clicker's keys, walked from the
// tables, and the arrows, which seek outside keyboard-control mode.
TEST_F(Form1Test, TheShortcutHelpNamesEveryKeyTheWindowTakes)
{
    Form1& w = start();
    QString shown;
    dialogs.inModal = [&](QDialog& window) {
        shown = static_cast<ShowText1&>(window).Text1->toPlainText();
    };
    w.qreadme->trigger();
    const QStringList named = keysNamedIn(shown);
    QStringList keys;
    for (const QAction* action : w.findChildren<QAction*>())
        for (const QKeySequence& shortcut : action->shortcuts())
            keys << shortcut.toString(QKeySequence::PortableText);
    // Without this, a walk that found no shortcuts would let the final loop pass with next to
    // nothing compared.
    ASSERT_GT(keys.size(), 20);
    for (const CommandRow& row : kCommands)
        if (row.ctrlKey != Qt::Key{}) keys << ctrlKeyName(row.ctrlKey);
    for (const ClickerKey& key : clickerKeys()) keys << keyName(key.key);
    keys << "←"
         << "→";
    // Case is ignored because Qt writes "Ctrl+M" where the help says "CTRL+M".
    for (const QString& key : keys)
        EXPECT_TRUE(named.contains(key, Qt::CaseInsensitive)) << key.toStdString();
}

TEST_F(Form1Test, HelpCommandsShowTheirTextsAndExplanationsEndInNormalPlacement)
{
    struct Case {
        const char* item;
        QString opening;
        bool normalAfter;
    };
    Form1& w = start();
    // The text box keeps each line break as a plain "\n".
    const Case cases[] = {
        {"qreadme", "箭头命令操作说明：\n", false},
        {"forsoftn", "关于本软件：\n您正在使用 KestrumMovrepet v" + w.SoftVer1 + "\n\n\n    作者",
         true},
        {"forzorvat", "关于作者：", true},
        {"whatispart", "关于段落的说明：插入的段落其实是个时间点", true},
        {"sgdgdfsasdf", "如何自己创建视频曲目：\n    自选的视频", true},
    };
    for (const Case& c : cases) {
        // Each case starts out of normal placement, so a checked win222 afterwards can only come
        // from the help command itself.
        w.win111_Click();
        QString shown;
        // Starts as true so that a command that opens no window fails the check below instead of
        // passing unnoticed.
        bool normalDuring = true;
        dialogs.inModal = [&](QDialog& window) {
            shown = static_cast<ShowText1&>(window).Text1->toPlainText();
            normalDuring = w.win222->isChecked();
        };
        w.findChild<QAction*>(c.item)->trigger();
        EXPECT_TRUE(shown.startsWith(c.opening)) << c.item;
        EXPECT_FALSE(normalDuring) << c.item;
        EXPECT_EQ(w.win222->isChecked(), c.normalAfter) << c.item;
    }
    EXPECT_EQ(dialogs.modalRuns, 5);
}

}  // namespace
