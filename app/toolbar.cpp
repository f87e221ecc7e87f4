/*
 * Connects picture clicks and Timer1 to their handlers; the timer's handler shows hidden pictures
 * again and then stops the timer.
 */
#include "app/click_label.h"
#include "app/main_window.h"

void Form1::connectPictures()
{
    connect(P2, &ClickLabel::clicked, this, &Form1::playnum_Click);
    connect(P22, &ClickLabel::clicked, this, &Form1::pausenum_Click);
    connect(P3, &ClickLabel::clicked, this, &Form1::P3_Click);
    connect(P32, &ClickLabel::clicked, this, &Form1::P32_Click);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
}

void Form1::P32_Click()
{
    P3->show();
}

void Form1::Timer1_Timer()
{
    // Counts nominal intervals, not measured time: at 50 ms, the fourth tick reaches 200 and
    // passes the test.
    timer1number += Timer1->interval();
    if (timer1number > 199) {
        for (ClickLabel* primary : {P4, P1, P7, P3})
            if (primary->isHidden()) primary->show();
        timer1number = 0;
        Timer1->stop();
    }
}
