// The program in English: the translation built in, the arrow commands' names, and the English
// texts in their labels at the designed size.
#include "form1_fixture.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QXmlStreamReader>

#include <map>

#include "app/click_label.h"
#include "app/message_box_dialogs.h"
#include "input/arrow_commands.h"
#include "input/command_table.h"
#include "input/key_codes.h"
#include "messages/help_viewer.h"
#include "real_input.h"
#include "segments/repeat_count.h"
#include "wait_until.h"

namespace {

struct Message {
    QString context, source, translation;
};

std::vector<Message> checkedInTranslation()
{
    std::vector<Message> messages;
    QFile file(MOVREPET_TS_FILE);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            message = {context, xml.readElementText(), {}};
        else if (xml.name() == u"translation") {
            message.translation = xml.readElementText();
            messages.push_back(message);
        }
    }
    return messages;
}

// What a translation must carry over from its source for the program to show it whole.
std::multiset<QString> marks(const QString& text)
{
    std::multiset<QString> found;
    static const QRegularExpression mark("%\\d|BR|\\n");
    for (const QRegularExpressionMatch& m : mark.globalMatch(text)) found.insert(m.captured());
    return found;
}

bool hasChinese(const QString& text)
{
    static const QRegularExpression ideograph("[\\x{4e00}-\\x{9fff}]");
    return text.contains(ideograph);
}

void collectItems(const QMenu* menu, QStringList& texts)
{
    for (const QAction* action : menu->actions()) {
        texts << action->text();
        if (action->menu()) collectItems(action->menu(), texts);
    }
}

class EnglishTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        static const bool installed = installEnglishTexts(testApplication());
        ASSERT_TRUE(installed);
    }

    // The panel after typing a row's arrows in keyboard-control mode, key by key.
    QString echoOf(Form1& w, std::u16string_view arrows)
    {
        static const std::map<char16_t, Qt::Key> keys{
            {u'↑', Qt::Key_Up}, {u'↓', Qt::Key_Down}, {u'←', Qt::Key_Left}, {u'→', Qt::Key_Right}};
        for (char16_t arrow : arrows) real_input::key(&w, keys.at(arrow));
        const QString panel = w.panelText("sbr1Msg2");
        for (std::size_t i = 0; i < arrows.size(); ++i) real_input::key(&w, Qt::Key_Backspace);
        return panel;
    }

    Form1& startWithKeyboard()
    {
        Form1& w = start();
        EXPECT_TRUE(real_input::showActive(w));
        w.keyboardused->setChecked(true);
        return w;
    }
};

}  // namespace

TEST_F(EnglishTest, EveryTextHasItsTranslationBuiltInWithItsPlaceholdersAndLineBreaks)
{
    const std::vector<Message> messages = checkedInTranslation();
    ASSERT_GT(messages.size(), 300u);
    for (const Message& m : messages) {
        const std::string where = (m.context + ": " + m.source).toStdString();
        EXPECT_FALSE(m.translation.isEmpty()) << where;
        EXPECT_EQ(marks(m.translation), marks(m.source)) << where;
        EXPECT_EQ(QCoreApplication::translate(m.context.toUtf8(), m.source.toUtf8()), m.translation)
            << where;
    }
}

TEST_F(EnglishTest, ArrowCommandsShowEnglishNamesWhileTheTableStaysAsWritten)
{
    Form1& w = startWithKeyboard();
    EXPECT_EQ(echoOf(w, u"↓↓"),
              "Arrow command: ↓↓ 【Next segment】  (Enter: run; Esc/Backspace/Del: erase)");
    EXPECT_EQ(echoOf(w, u"→←"),
              "Arrow command: →← 【Mirror view】  (Enter: run; Esc/Backspace/Del: erase)");
    // The recognizer and anything stored keep the names as written, eight characters wide.
    EXPECT_TRUE(w.keyorderlist.contains("下一个段落...:↓↓|"));
    EXPECT_EQ(w.keyorderlist, buildKeyOrderList());

    QString panelDuringHelp, helpText;
    dialogs.inModal = [&](QDialog& viewer) {
        panelDuringHelp = w.panelText("sbr1Msg2");
        helpText = static_cast<ShowText1&>(viewer).Text1->toPlainText();
    };
    real_input::key(&w, Qt::Key_Up);
    real_input::key(&w, Qt::Key_Return);
    ASSERT_EQ(dialogs.modalRuns, 1);
    EXPECT_EQ(panelDuringHelp, "Arrow command done: Arrow command help");
    EXPECT_TRUE(helpText.startsWith("Arrow commands:\n")) << helpText.toStdString();
    EXPECT_TRUE(helpText.contains("\n\nNext segment:↓↓\n")) << helpText.toStdString();
    EXPECT_TRUE(helpText.contains("\n\nMirror view:→←　　F6")) << helpText.toStdString();
    EXPECT_TRUE(helpText.contains("\n\nOther keys:\n\nMirror view ……………… F6\n\n"))
        << helpText.toStdString();
    EXPECT_TRUE(helpText.contains("\n\nUndo a change of the points ……………… Ctrl+Z\n\n"))
        << helpText.toStdString();
    EXPECT_FALSE(hasChinese(helpText)) << helpText.toStdString();
}

// A caption left out of the translation, or not marked for it, would show Chinese here. Only
// the language items name the languages in both.
TEST_F(EnglishTest, NoMenuItemShowsChineseButTheLanguageNames)
{
    Form1& w = start();
    QStringList texts;
    for (const QAction* top : w.menuBar()->actions()) {
        texts << top->text();
        collectItems(top->menu(), texts);
    }
    ASSERT_GT(texts.size(), 80);
    for (const QString& text : texts) {
        const bool bilingual =
            text.contains(QRegularExpression("[A-Za-z]")) && text.contains(" / ");
        EXPECT_TRUE(!hasChinese(text) || bilingual || text == "中文") << text.toStdString();
    }
}

TEST_F(EnglishTest, TheBannerAndTheLogoCarryTheTaglineInEnglish)
{
    Form1& w = start();
    const QImage banner = QPixmap(":/resources/banner_en.png").toImage();
    ASSERT_FALSE(banner.isNull());
    for (const ClickLabel* image : {w.Image1, w.Image2, w.Image3, w.Image4})
        EXPECT_EQ(image->pixmap().toImage(), banner);
    const QImage logo = QPixmap(":/resources/logo_en.png").toImage();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(w.Pic1->pixmap().toImage(), logo);
}

TEST_F(EnglishTest, EnglishTextsFitTheirLabelsAtTheDesignedSize)
{
    Form1& w = startWithKeyboard();

    // The menu bar keeps one row: a second would push every control down.
    const QList<QAction*> menus = w.menuBar()->actions();
    ASSERT_EQ(menus.size(), 7);
    for (QAction* menu : menus) {
        const QRect place = w.menuBar()->actionGeometry(menu);
        EXPECT_EQ(place.top(), w.menuBar()->actionGeometry(menus.front()).top())
            << menu->text().toStdString();
        EXPECT_LE(place.right(), w.menuBar()->width()) << menu->text().toStdString();
    }

    // The message panel holds the echo of every arrow command and every hover hint whole.
    w.showMessage("the panel");
    QLabel* panel = nullptr;
    for (QLabel* label : w.statusBar()->findChildren<QLabel*>())
        if (label->text() == "the panel") panel = label;
    ASSERT_TRUE(panel);
    const auto fitsPanel = [&](const QString& text) {
        EXPECT_LE(QFontMetrics(panel->font()).horizontalAdvance(text), panel->width())
            << text.toStdString();
    };
    for (const CommandRow* row : kArrowCommands) fitsPanel(echoOf(w, row->arrows.sequence));
    for (ClickLabel* picture : {w.P1, w.P22, w.P4, w.P5, w.P52, w.P6, w.P62, w.P7}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), picture->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &move);
        fitsPanel(w.panelText("sbr1Msg2"));
    }

    // The repetition counter shrinks its font for a wide caption, no further than 12 points;
    // the widest English one still fits there.
    const QString widest = counterCaption(1, 99, 100);
    EXPECT_TRUE(widest.startsWith("Join")) << widest.toStdString();
    QFont smallest = w.Label5->font();
    smallest.setPointSize(12);
    EXPECT_LE(QFontMetrics(smallest).horizontalAdvance(widest), w.Label5->width() * 9 / 10);
}

// The choice is made in the Help menu by keys, as a learner without a mouse makes it, and is
// kept in practice.ini, never in system.txt, for the next start.
TEST_F(Form1Test, TheLanguageChosenInTheHelpMenuIsKeptForTheNextStart)
{
    const auto choose = [&](Form1& w, int downs) {
        w.helpm->popup(w.mapToGlobal(QPoint(0, 0)));
        real_input::key(w.helpm, Qt::Key_Up);  // wraps round to the last item, Language
        real_input::key(w.helpm, Qt::Key_Right);
        EXPECT_TRUE(waitUntil([&] { return w.languagem->isVisible(); }));
        for (int i = 0; i < downs; ++i) real_input::key(w.languagem, Qt::Key_Down);
        real_input::key(w.languagem, Qt::Key_Return);
    };
    Form1& w = start();
    choose(w, 2);
    EXPECT_TRUE(w.langen->isChecked());
    EXPECT_FALSE(w.langsystem->isChecked());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.front().contains("The chosen language applies at the next start."));
    w.close();
    EXPECT_TRUE(readFile("practice.ini").contains("[language]\nui=en"))
        << readFile("practice.ini").toStdString();
    EXPECT_FALSE(readFile("system.txt").contains("language"))
        << readFile("system.txt").toStdString();
    EXPECT_EQ(readFile("system.txt").count('\n'), 8);

    // Read back at the next start; choosing what is already chosen says nothing.
    Form1& again = start();
    choose(again, 2);
    EXPECT_TRUE(again.langen->isChecked());
    EXPECT_EQ(dialogs.shown.size(), 1);
    choose(again, 0);  // follow the system: the key goes again
    again.close();
    EXPECT_FALSE(readFile("practice.ini").contains("language"))
        << readFile("practice.ini").toStdString();
}
