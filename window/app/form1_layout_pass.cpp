// Form1 bodies: the layout of the controls, the banner and the window's size commands.
#include <QMenuBar>
#include <QResizeEvent>
#include <QStatusBar>

#include "app/click_label.h"
#include "app/main_window.h"
#include "app/twips.h"
#include "app/window_layout.h"

namespace {

// The outer size is the client area (below the menu bar, status bar included) plus the
// designed frame allowance.
constexpr int kFrameWidth = 150;
constexpr int kFrameHeight = 765;

void placeTwips(QWidget* widget, const TwipsRect& rect)
{
    widget->setGeometry(twipsToPixels(rect.left), twipsToPixels(rect.top),
                        twipsToPixels(rect.width), twipsToPixels(rect.height));
}

}  // namespace

WindowState Form1::layoutState() const
{
    // A maximised window that is minimised can carry both states in Qt, so minimised is asked
    // first.
    if (isMinimized()) return WindowState::Minimised;
    if (isMaximized()) return WindowState::Maximised;
    return WindowState::Normal;
}

double Form1::outerWidthTwips() const
{
    return pixelsToTwips(client->width()) + kFrameWidth;
}

// Takes the outer size and undoes the frame allowance: 12000 by 9000 twips leave a client area of
// 11850 by 8235. The menu bar's height is added in pixels, since the allowance does not count it.
// A shown window is then laid out by resizeEvent.
void Form1::setOuterSizeTwips(double W, double H)
{
    const int clientHeight = twipsToPixels(H - kFrameHeight);
    resize(twipsToPixels(W - kFrameWidth), menuBar()->sizeHint().height() + clientHeight);
    // A resize of a window that is not shown yet reaches no resize event, so lay out here too.
    if (!isVisible()) runLayoutPass(W, H);
}

// Reads jjmode, so whoever changes that mark must set it before calling. Also puts back the limit
// that showPlayerFullScreen lifts with setMinimumSize(0, 0).
void Form1::keepMinimumSize()
{
    const int minimumHeight = bannerFigures(jjmode->isChecked()).minimumHeight;
    setMinimumSize(twipsToPixels(kMinimumWindowWidth - kFrameWidth),
                   menuBar()->sizeHint().height() + twipsToPixels(minimumHeight - kFrameHeight));
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // In full screen a layout pass would put the player back into its place among the controls, so
    // the player is only fitted to the window.
    if (videoOnly) {
        fitPlayerToWindow();
        return;
    }
    const int clientHeight = event->size().height() - menuBar()->sizeHint().height();
    runLayoutPass(pixelsToTwips(event->size().width()) + kFrameWidth,
                  pixelsToTwips(clientHeight) + kFrameHeight);
}

void Form1::runLayoutPass(double W, double H)
{
    const std::optional<LayoutPass> pass = layoutPass(W, H, jjmode->isChecked(), layoutState());
    if (!pass) return;
    placeTwips(WindowsMediaPlayer1, pass->player);
    // Setting the requested size starts another pass, through resizeEvent or directly while the
    // window is not visible, and that one places the remaining controls. A side without a request
    // keeps its present length.
    if (pass->requestedWidth || pass->requestedHeight) {
        setOuterSizeTwips(pass->requestedWidth.value_or(W), pass->requestedHeight.value_or(H));
        return;
    }
    applyLayout(*pass);
}

void Form1::applyLayout(const LayoutPass& pass)
{
    placeTwips(WindowsMediaPlayer1, pass.player);
    Pic1->move(twipsToPixels(pass.logo.left), twipsToPixels(pass.logo.top));
    const int buttonsTop = twipsToPixels(pass.buttonsTop);
    // The pictures were built on two tops, 8640 and 9000; one shared top here lays each primary
    // exactly over its alternate, while their x stays as built.
    for (ClickLabel* picture :
         {P1, P12, P2, P22, P3, P32, P4, P42, P5, P52, P6, P62, P622, P7, P72, Label1})
        picture->move(picture->x(), buttonsTop);
    Label1->resize(twipsToPixels(pass.tipWidth), Label1->height());
    fitTip();
    const int columnLeft = twipsToPixels(pass.columnLeft);
    for (ClickLabel* label : columnLabels()) label->move(columnLeft, label->y());
    Label4->resize(Label4->width(), twipsToPixels(pass.fillerHeight));
}

std::vector<ClickLabel*> Form1::columnLabels() const
{
    std::vector<ClickLabel*> labels{Label3, Label2, Label4};
    labels.insert(labels.end(), leftlist.begin(), leftlist.end());
    labels.push_back(Label5);
    return labels;
}

void Form1::jjmode_Click()
{
    leaveFullScreenForWindowCommand();
    // The present tops are taken before anything moves, because bannerToggle is given them to work
    // from.
    ColumnTops tops{pixelsToTwips(Label5->y()),
                    pixelsToTwips(Label3->y()),
                    pixelsToTwips(Label2->y()),
                    pixelsToTwips(Label4->y()),
                    {}};
    for (int row = 0; row < kListRows; ++row)
        tops.leftlist[row] = pixelsToTwips(leftlist[row]->y());
    const std::optional<BannerToggle> toggle =
        bannerToggle(jjmode->isChecked(), layoutState(), screenWidthTwips, outerWidthTwips(), tops);
    if (!toggle) return;

    // The mark changes first: keepMinimumSize and the layout pass that the resize starts both read
    // it.
    jjmode->setChecked(toggle->bannerRemoved);
    Image1->setVisible(!toggle->bannerRemoved);
    Image2->setVisible(!toggle->bannerRemoved);
    if (toggle->windowPosition)
        move(twipsToPixels(toggle->windowPosition->left),
             twipsToPixels(toggle->windowPosition->top));
    // The new minimum comes before the new size, because Qt will not resize a window below its
    // minimum.
    keepMinimumSize();
    setOuterSizeTwips(toggle->newWidth.value_or(outerWidthTwips()), toggle->newHeight);
    applyLayout(toggle->layout);
    auto setTop = [](QWidget* widget, int top) { widget->move(widget->x(), twipsToPixels(top)); };
    setTop(Label5, toggle->tops.Label5);
    setTop(Label3, toggle->tops.Label3);
    setTop(Label2, toggle->tops.Label2);
    setTop(Label4, toggle->tops.Label4);
    for (int row = 0; row < kListRows; ++row) setTop(leftlist[row], toggle->tops.leftlist[row]);
}

void Form1::fdgdfsdasa_Click()
{
    leaveFullScreenForWindowCommand();
    showNormal();
    // The state is read after showNormal, so the decision rests on the restored window, not on the
    // one before.
    if (restoreRunsBannerToggle(layoutState(), jjmode->isChecked())) jjmode_Click();
}

void Form1::dgsdgkk_Click()
{
    leaveFullScreenForWindowCommand();
    showMaximized();
}

void Form1::sfdasgf_Click()
{
    leaveFullScreenForWindowCommand();
    showMinimized();
}
