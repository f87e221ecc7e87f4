/*
 * Checks where the window puts its controls, in pixels, against figures written in twips and
 * converted with twipsToPixels(). Sizes are applied while events are handled, so each test runs
 * the pending events after showing or resizing the window and before measuring. The cases cover
 * the minimum size, stretching, switching the banner with jjmode, and the width the status bar
 * gives its panels.
 */
#include "form1_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>

#include "app/click_label.h"
#include "app/twips.h"

namespace {

// Width and height are converted by themselves, not as the difference of two converted edges,
// which could round to another pixel.
QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

class LayoutTest : public Form1Test {
protected:
    // The screen width is given in twips at 15 to the pixel, so the default is a screen 1920
    // pixels wide.
    Form1& shown(int screenTwips = 1920 * 15)
    {
        Form1& w = start(QString(), screenTwips);
        w.show();
        QApplication::processEvents();
        return w;
    }
};

TEST_F(LayoutTest, MinimumSizeWithTheBannerHasTheDesignedFigures)
{
    Form1& w = shown();
    EXPECT_FALSE(w.jjmode->isChecked());
    EXPECT_EQ(w.WindowsMediaPlayer1->geometry(), twipsRect(40, 2060, 8715, 6525));
    EXPECT_EQ(w.P1->y(), twipsToPixels(8645));
    EXPECT_EQ(w.P622->y(), twipsToPixels(8645));
    EXPECT_EQ(w.Label1->y(), twipsToPixels(8645));
    EXPECT_EQ(w.Label1->width(), twipsToPixels(6495));
    EXPECT_EQ(w.leftlist[13]->x(), twipsToPixels(8820));
    EXPECT_EQ(w.Label4->height(), twipsToPixels(210));
}

TEST_F(LayoutTest, ASmallerWindowSnapsBackAndABiggerOneStretches)
{
    Form1& w = shown();
    const QSize minimum = w.size();
    // Below the minimum in both directions; the window goes back to its former size while the
    // resize is handled.
    w.resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), minimum);

    w.resize(minimum.width() + 300, minimum.height() + 150);
    QApplication::processEvents();
    // The extra pixels go to the player in full. The column on its right moves by the added width
    // and the buttons below by the added height, while P1 keeps its left edge.
    EXPECT_EQ(w.WindowsMediaPlayer1->width(), twipsToPixels(8715) + 300);
    EXPECT_EQ(w.WindowsMediaPlayer1->height(), twipsToPixels(6525) + 150);
    EXPECT_EQ(w.Label3->x(), twipsToPixels(8820) + 300);
    EXPECT_EQ(w.P1->y(), twipsToPixels(8645) + 150);
    EXPECT_EQ(w.P1->x(), twipsToPixels(50));
}

TEST_F(LayoutTest, NarrowScreenStartsWithoutTheBannerAndNeverGetsItBack)
{
    Form1& w = shown(800 * 15);
    EXPECT_TRUE(w.jjmode->isChecked());
    EXPECT_TRUE(w.Image1->isHidden());
    EXPECT_TRUE(w.Image2->isHidden());
    EXPECT_EQ(w.WindowsMediaPlayer1->pos(), QPoint(twipsToPixels(50), twipsToPixels(50)));
    EXPECT_EQ(w.Label3->y(), twipsToPixels(50));
    EXPECT_EQ(w.leftlist[0]->y(), twipsToPixels(275));

    // Triggering a checkable action flips its mark before the handler runs, so the handler has to
    // set the mark again for the banner to stay away.
    w.jjmode->trigger();
    w.fdgdfsdasa->trigger();
    EXPECT_TRUE(w.jjmode->isChecked());
    EXPECT_TRUE(w.Image1->isHidden());
}

TEST_F(LayoutTest, TogglingTheBannerTwiceReturnsEveryTop)
{
    Form1& w = shown();
    // Both lists are filled in the same order, the four labels and then the rows, so they can be
    // compared entry by entry.
    QList<int> before;
    for (QWidget* label : std::initializer_list<QWidget*>{w.Label5, w.Label3, w.Label2, w.Label4})
        before << label->y();
    for (ClickLabel* row : w.leftlist) before << row->y();

    w.jjmode->trigger();
    EXPECT_TRUE(w.jjmode->isChecked());
    EXPECT_EQ(w.Label5->y(), twipsToPixels(50));
    // The same top as on the narrow screen: without the banner there is one layout, however it was
    // reached.
    EXPECT_EQ(w.leftlist[0]->y(), twipsToPixels(275));
    w.jjmode->trigger();
    EXPECT_FALSE(w.jjmode->isChecked());
    EXPECT_FALSE(w.Image1->isHidden());

    QList<int> after;
    for (QWidget* label : std::initializer_list<QWidget*>{w.Label5, w.Label3, w.Label2, w.Label4})
        after << label->y();
    for (ClickLabel* row : w.leftlist) after << row->y();
    EXPECT_EQ(after, before);
    EXPECT_EQ(w.WindowsMediaPlayer1->geometry(), twipsRect(40, 2060, 8715, 6525));
}

// Counts the layouts a widget is asked for.
struct LayoutRequests : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest) ++count;
        // False lets the event go on to the widget, so counting does not change the layout being
        // counted.
        return false;
    }
};

// The status-bar label showing `text`.
QLabel* panelShowing(Form1& w, const QString& text)
{
    for (QLabel* label : w.StatusBar1->findChildren<QLabel*>())
        if (label->text() == text) return label;
    // Null when no label shows the text, so callers have to check before using the result.
    return nullptr;
}

// The position changes ten times a second: the status bar is laid out (and all of it repainted)
// only when its text needs another width, and a text too long for the panel still shows whole.
TEST_F(LayoutTest, ThePositionPanelWidensOnlyWhenItsTextNeedsIt)
{
    Form1& w = shown();
    // The label's request reaches the panel, and the panel's the status bar, one turn later.
    const auto settle = [] {
        QApplication::processEvents();
        QApplication::processEvents();
    };
    w.setPositionText("0:12.345 / 0:40");
    settle();
    // The labels are found by their text once, and the pointers are kept, because the text changes
    // below.
    QLabel* position = panelShowing(w, "0:12.345 / 0:40");
    QLabel* message = panelShowing(w, w.panelText("sbr1Msg2"));
    ASSERT_TRUE(position && message);
    EXPECT_EQ(position->width(), twipsToPixels(2800));
    const int messageWidth = message->width();
    LayoutRequests requests;
    // Installed only after the first text has settled, so its requests are not counted. The filter
    // goes away with the local object, before the window does.
    w.StatusBar1->installEventFilter(&requests);
    for (const char* text : {"0:12.445 / 0:40", "0:12.545 / 0:40", "0:12.645 / 0:40"}) {
        w.setPositionText(text);
        settle();
    }
    // The three texts have the same 15 characters' length as the first and fit the designed width,
    // so no layout is due.
    EXPECT_EQ(requests.count, 0);

    // 64 characters, more than the designed 2800 twips can hold.
    const QString wide = QString("0:12.745 / 0:40 ").repeated(4);
    w.setPositionText(wide);
    settle();
    EXPECT_GT(requests.count, 0);
    EXPECT_GE(position->width(), position->fontMetrics().horizontalAdvance(wide));
    // The room for the wider panel is taken from the message panel, and it is given back once a
    // short text returns.
    EXPECT_LT(message->width(), messageWidth);
    EXPECT_EQ(position->height(), position->parentWidget()->height());

    w.setPositionText("Kestrum SOFT");
    settle();
    EXPECT_EQ(position->width(), twipsToPixels(2800));
    EXPECT_EQ(message->width(), messageWidth);
}

}  // namespace
