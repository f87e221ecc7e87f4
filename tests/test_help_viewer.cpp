/*
 * Opens the help window through a scripted dialog runner and checks its text, scrolling and
 * closing keys, then the menu commands that lead to it. While the window is open the runner calls
 * inModal with it, so a test acts on the window there and compares the results after the opening
 * call returns. inModal therefore has to be set before that call. Help texts mark a line break
 * with BR, which becomes a real break before display.
 */
#include "form1_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "input/arrow_commands.h"
#include "messages/help_texts.h"
#include "messages/help_viewer.h"

namespace {

// sendEvent delivers at once, so any scrolling or closing has happened when it returns.
void sendKey(QWidget* to, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

TEST(WithLineBreaks, TurnsEachUpperCaseMarkerIntoCrLf)
{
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
    // Two Downs of 14 lines go from 0 to 28, and one Up goes back to 14. The same three values
    // from the second call show that no position is kept between calls.
    dialogs.inModal = [&](QDialog& window) {
        auto& viewer = static_cast<ShowText1&>(window);
        viewer.show();
        QScrollBar* bar = viewer.Text1->verticalScrollBar();
        positions << bar->value();
        sendKey(viewer.Text1, Qt::Key_Down);
        sendKey(viewer.Text1, Qt::Key_Down);
        positions << bar->value();
        sendKey(viewer.Text1, Qt::Key_Up);
        positions << bar->value();
    };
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
            // Read while the window is certain to exist; it may be gone once ShowTextWord returns.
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
    // The practice tools' paragraph follows the shortcut list, which ends as before.
    const QString shortcutsEnd = "下载教程 ……………… CTRL+MBRBRBRBR";
    ASSERT_TRUE(text.contains(shortcutsEnd));
    EXPECT_EQ(text.mid(text.indexOf(shortcutsEnd) + shortcutsEnd.size()),
              "练习工具（菜单“练习”）："
              "BRBR镜像画面　　　　:→←　　F6BRBR复读前倒数　　　:→↑　　F7"
              "BRBR渐进速度　　　　:→↓　　F8BRBR累加练习　　　　:→→→　　F9BRBR");
    // Searching on from the last match requires the entries in table order. The table's dots
    // become ideographic spaces in the text, and a missing entry gives -1, which fails the check.
    qsizetype at = 0;
    for (const QString& entry : buildKeyOrderList().split('|')) {
        at = text.indexOf("BRBR" + QString(entry).replace('.', "　"), at);
        EXPECT_GT(at, 0) << entry.toStdString();
    }
    EXPECT_FALSE(text.contains('.'));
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
        // Leaves normal placement first, so that win222 being checked afterwards comes from the
        // command itself.
        w.win111_Click();
        QString shown;
        // Starts true, so a command that opens no window fails the check below.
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
