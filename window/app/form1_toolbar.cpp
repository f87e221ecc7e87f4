// Form1 bodies: the picture buttons and their hover hints.
#include "app/click_label.h"
#include "app/main_window.h"
#include "app/window_layout.h"

// Connects the picture buttons, list rows and arrows to the window's commands, puts up hover hints
// and gives buttons a brief pressed look. That look is made by hiding the primary picture:
// pressedLook hides it and starts Timer1, and Timer1_Timer shows it again. The labels must exist
// before connectPictures runs, and it should run once, since a second run would double every
// connection and so run each command twice per click.
void Form1::connectPictures()
{
    connect(P2, &ClickLabel::clicked, this, &Form1::playnum_Click);
    connect(P22, &ClickLabel::clicked, this, &Form1::pausenum_Click);
    connect(P3, &ClickLabel::clicked, this, &Form1::P3_Click);
    connect(P32, &ClickLabel::clicked, this, &Form1::P32_Click);
    connect(P6, &ClickLabel::clicked, this, &Form1::P6_Click);
    connect(P62, &ClickLabel::clicked, this, &Form1::P62_Click);
    connect(P622, &ClickLabel::clicked, this, &Form1::P62_Click);
    connect(P7, &ClickLabel::clicked, this, &Form1::P7_Click);
    connectHoverHints();
    for (ClickLabel* banner : {Image1, Image2}) {
        connect(banner, &ClickLabel::clicked, this, &Form1::dghdffsadsf_Click);
        connect(banner, &ClickLabel::doubleClicked, this, &Form1::dghdffsadsf_Click);
    }
    connect(P1, &ClickLabel::clicked, this, &Form1::P1_Click);
    connect(P4, &ClickLabel::clicked, this, &Form1::P4_Click);
    connect(P5, &ClickLabel::clicked, this, &Form1::lowspeed40_Click);
    connect(P52, &ClickLabel::clicked, this, &Form1::goodspeed_Click);
    connect(Label2, &ClickLabel::clicked, this, &Form1::Label2_Click);
    // The down arrow lights white while the button is held on it.
    connect(Label2, &ClickLabel::pressed, this, [this] { Label2->setForeColor(Qt::white); });
    connect(Label2, &ClickLabel::released, this,
            [this] { Label2->setForeColor(QColor(0, 128, 0)); });
    for (int row = 0; row < kListRows; ++row) {
        // The row is captured by value, so each label keeps its own number after the loop variable
        // is gone.
        connect(leftlist[row], &ClickLabel::clicked, this, [this, row] { leftlist_Click(row); });
        connect(leftlist[row], &ClickLabel::doubleClicked, this,
                [this, row] { leftlist_DblClick(row); });
    }
    connect(Label3, &ClickLabel::clicked, this, &Form1::Label3_Click);
    connect(Label4, &ClickLabel::clicked, this, &Form1::Label2_Click);
    connect(Label5, &ClickLabel::clicked, Label5, &QWidget::hide);
    connect(Label5, &ClickLabel::doubleClicked, Label5, &QWidget::hide);
}

// Brings P3 back at once, without waiting for Timer1.
void Form1::P32_Click()
{
    P3->show();
}

// Pass one of the pictures Timer1_Timer shows again, or it stays hidden. A press during a running
// countdown starts it afresh for all of them.
void Form1::pressedLook(ClickLabel* primary)
{
    timer1number = 0;
    Timer1->start();
    primary->hide();
}

void Form1::P7_Click()
{
    pressedLook(P7);
    fullscr_Click();
}

void Form1::Timer1_Timer()
{
    // Adds up nominal milliseconds, not measured time. With an interval of 100, the first tick
    // gives 100 and the second 200, which passes 199 and ends the look.
    timer1number += Timer1->interval();
    if (timer1number > 199) {
        // Which button was pressed is not remembered, so every hidden one of the four returns
        // together.
        for (ClickLabel* primary : {P4, P1, P7, P3})
            if (primary->isHidden()) primary->show();
        timer1number = 0;
        Timer1->stop();
    }
}

// Each move over a picture puts its hint up again and restarts the ten idle seconds.
void Form1::connectHoverHints()
{
    const std::pair<ClickLabel*, QString> hints[] = {
        {P1, tr("复读模式可跳到上一段落，否则可将视频向前跳5秒 ...")},
        {P22, tr("播放中，点击暂停播放 ...")},
        {P4, tr("复读模式下可跳到下一段落，否则可将视频向后跳5秒 ...")},
        {P5, tr("慢放默认速度50%，可设百份比，各种格式的文件都能慢放。点击设为慢速播放 ...")},
        {P52, tr("慢放默认速度50%。点击设为正常速度播放 ...")},
        {P6,
         tr("复读就是可以重复播放每个段落之间的视频N次，这个次数可以设置。现在点击启动该模式 ...")},
        {P62,
         tr("复读就是可以重复播放每个段落之间的视频N次，这个次数可以设置。现在点击关闭该模式 ...")},
        {P7, tr("播放开始后才能全屏，按F11也可，按ESC键退出全屏模式 ...")},
    };
    for (const auto& [picture, hint] : hints) {
        // The lambda keeps its own copy of the text, because the hints array ends with this
        // method.
        connect(picture, &ClickLabel::mouseMoved, this, [this, text = hint] { showMessage(text); });
    }
}
