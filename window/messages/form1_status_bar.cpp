// Form1 bodies: the status bar panels and the rotating tips.
#include <QLabel>
#include <QStatusBar>

#include <utility>

#include "app/click_label.h"
#include "app/main_window.h"
#include "app/twips.h"
#include "messages/steady_panel.h"
#include "messages/tip_fitting.h"
#include "messages/tips.h"
#include "web_tools/site_address.h"

void Form1::buildStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(twipsToPixels(300));
    sbr1Msg1 = new QLabel("Kestrum SOFT");
    sbr1Msg1->setMinimumWidth(twipsToPixels(2800));
    sbr1Msg2 = new QLabel(siteIdleText());
    StatusBar1->addPermanentWidget(new SteadyPanel(sbr1Msg1));
    StatusBar1->addPermanentWidget(sbr1Msg2, 1);
    setStatusBar(StatusBar1);
}

QString Form1::panelText(const QString& key) const
{
    if (key == "sbr1Msg1") return sbr1Msg1->text();
    if (key == "sbr1Msg2") return sbr1Msg2->text();
    return {};
}

void Form1::showMessage(const QString& text)
{
    setMessageText(text);
    // A full ten seconds run from the latest message.
    Timer4->stop();
    Timer4->start();
}

void Form1::noteAfterCommand(const QString& text)
{
    pendingNotes << text;
    if (pendingNotes.size() > 1) return;
    QTimer::singleShot(0, this,
                       [this] { showMessage(std::exchange(pendingNotes, {}).join(tr("；"))); });
}

void Form1::setMessageText(const QString& text)
{
    sbr1Msg2->setText(text);
    echoMessage(text);
}

void Form1::setPositionText(const QString& text)
{
    sbr1Msg1->setText(text);
}

void Form1::Timer4_Timer()
{
    sbr1Msg2->setText(" " + siteIdleText());
    Timer4->stop();
}

void Form1::Timer2_Timer()
{
    const int second = currentTime().second();
    tipText = tipForSecond(second);
    fitTip();
    Timer2->setInterval(nextTipInterval(second, Timer2->interval()));
}

// A tip longer than its line shows as much as fits, ending in "…", and whole on hover.
void Form1::fitTip()
{
    const QString shown = fittedTip(tipText, Label1->font(), Label1->size());
    Label1->setText(shown);
    Label1->setToolTip(shown == tipText ? QString() : tipText);
}
