// Form1 bodies: the help menu's texts in the help viewer.
#include "app/main_window.h"
#include "messages/help_texts.h"
#include "messages/help_viewer.h"

void Form1::qreadme_Click()
{
    ShowText1::ShowTextWord(dialogs, this, arrowCommandHelpText(keyorderlist));
}

// The explanations end with the window back in the normal stacking order.
void Form1::showExplanation(const QString& text)
{
    ShowText1::ShowTextWord(dialogs, this, text);
    win222_Click();
}

void Form1::forsoftn_Click()
{
    showExplanation(aboutText(SoftVer1));
}

void Form1::forzorvat_Click()
{
    showExplanation(authorText());
}

void Form1::whatispart_Click()
{
    showExplanation(segmentText());
}

void Form1::sgdgdfsasdf_Click()
{
    showExplanation(tutorialHowToText());
}
