#include "form1_fixture.h"

#include <QApplication>

#include "app/click_label.h"
#include "app/twips.h"

namespace {

QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

class LayoutTest : public Form1Test {
protected:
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
    w.resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), minimum);

    w.resize(minimum.width() + 300, minimum.height() + 150);
    QApplication::processEvents();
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

    w.jjmode->trigger();
    w.fdgdfsdasa->trigger();
    EXPECT_TRUE(w.jjmode->isChecked());
    EXPECT_TRUE(w.Image1->isHidden());
}

TEST_F(LayoutTest, TogglingTheBannerTwiceReturnsEveryTop)
{
    Form1& w = shown();
    QList<int> before;
    for (QWidget* label : std::initializer_list<QWidget*>{w.Label5, w.Label3, w.Label2, w.Label4})
        before << label->y();
    for (ClickLabel* row : w.leftlist) before << row->y();

    w.jjmode->trigger();
    EXPECT_TRUE(w.jjmode->isChecked());
    EXPECT_EQ(w.Label5->y(), twipsToPixels(50));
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

} // namespace
